/*
 * Binds the shared typewriter to the level's dialogue box: engine callbacks and operations hand
 * this object to DialogueBox, which works on its fields. Awake makes the controls that enabling,
 * disabling and destroying then act on. What this class adds is its field names and the director
 * to call at the end.
 */
#include "game/cutscenes/DialogueController.h"

#include "game/cutscenes/DialogueBox.h"
#include "game/cutscenes/TimelineManager.h"

namespace ff {

using Box = DialogueBox<DialogueController>;

void DialogueController::Describe(Schema<DialogueController>& schema) {
    schema.Required("dialogueText", &DialogueController::dialogueText)
        .Field("promptIndicator", &DialogueController::promptIndicator)
        .RequiredList("dialogueLines", &DialogueController::dialogueLines)
        .Field("textSpeed", &DialogueController::textSpeed)
        .Field("autoStart", &DialogueController::autoStart)
        .Field("dialogueSFX", &DialogueController::dialogueSFX)
        .Field("timelineManager", &DialogueController::timelineManager)
        .Operation("PlayDialogue", &DialogueController::PlayDialogue)
        .Operation("AdvanceButtonPressed", &DialogueController::AdvanceButtonPressed)
        .Operation("ForceEndDialogue", &DialogueController::ForceEndDialogue)
        .Operation("StopCurrentSFX", &DialogueController::StopCurrentSFX);
}

DialogueController::DialogueController() = default;
DialogueController::~DialogueController() = default;

void DialogueController::Awake() { Box::Create(*this); }
void DialogueController::OnEnable() { Box::Enable(*this); }
void DialogueController::OnDisable() { Box::Disable(*this); }
void DialogueController::Start() { Box::Start(*this); }
void DialogueController::OnDestroy() { Box::Destroy(*this); }

void DialogueController::PlayDialogue() { Box::PlayDialogue(*this); }
// Takes the same step as the advance input: a line being typed is completed, a complete one gives
// way to the next, and once all are finished the director is asked to skip again.
void DialogueController::AdvanceButtonPressed() { Box::OnAdvancePressed(*this); }
void DialogueController::ForceEndDialogue() { Box::ForceEndDialogue(*this); }
void DialogueController::StopCurrentSFX() { Box::StopCurrentSFX(*this); }

// May be null; the box then finishes its lines without skipping a cutscene.
TimelineManager* DialogueController::Director() const { return timelineManager.Get(); }

} // namespace ff
