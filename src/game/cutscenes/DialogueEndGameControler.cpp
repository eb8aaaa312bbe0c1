/*
 * Runs the end game's dialogue box by passing itself to the shared DialogueBox steps, which read
 * and change its fields. PlayDialogue shows the first line, advance presses move through the rest,
 * and passing the last one reaches Director() for the skip.
 */
#include "game/cutscenes/DialogueEndGameControler.h"

#include "game/cutscenes/DialogueBox.h"
#include "game/cutscenes/TimeLineEndGame.h"

namespace ff {

using Box = DialogueBox<DialogueEndGameControler>;

void DialogueEndGameControler::Describe(Schema<DialogueEndGameControler>& schema) {
    schema.Required("dialogueText", &DialogueEndGameControler::dialogueText)
        .Field("promptIndicator", &DialogueEndGameControler::promptIndicator)
        .RequiredList("dialogueLines", &DialogueEndGameControler::dialogueLines)
        .Field("textSpeed", &DialogueEndGameControler::textSpeed)
        .Field("autoStart", &DialogueEndGameControler::autoStart)
        .Field("dialogueSFX", &DialogueEndGameControler::dialogueSFX)
        .Field("timelineEndGame", &DialogueEndGameControler::timelineEndGame)
        .Operation("PlayDialogue", &DialogueEndGameControler::PlayDialogue)
        .Operation("AdvanceButtonPressed", &DialogueEndGameControler::AdvanceButtonPressed)
        .Operation("ForceEndDialogue", &DialogueEndGameControler::ForceEndDialogue)
        .Operation("StopCurrentSFX", &DialogueEndGameControler::StopCurrentSFX);
}

DialogueEndGameControler::DialogueEndGameControler() = default;
// Defined here, where DialogueBox.h has brought in the full PlayerControls: the header only
// declares that class, and unique_ptr needs the whole type to delete it.
DialogueEndGameControler::~DialogueEndGameControler() = default;

void DialogueEndGameControler::Awake() { Box::Create(*this); }
void DialogueEndGameControler::OnEnable() { Box::Enable(*this); }
void DialogueEndGameControler::OnDisable() { Box::Disable(*this); }
void DialogueEndGameControler::Start() { Box::Start(*this); }
void DialogueEndGameControler::OnDestroy() { Box::Destroy(*this); }

void DialogueEndGameControler::PlayDialogue() { Box::PlayDialogue(*this); }
void DialogueEndGameControler::AdvanceButtonPressed() { Box::OnAdvancePressed(*this); }
// Clears the text and marks the dialogue finished without raising OnDialogueFinished or calling
// the director; a later advance press does call it.
void DialogueEndGameControler::ForceEndDialogue() { Box::ForceEndDialogue(*this); }
void DialogueEndGameControler::StopCurrentSFX() { Box::StopCurrentSFX(*this); }

TimeLineEndGame* DialogueEndGameControler::Director() const { return timelineEndGame.Get(); }

} // namespace ff
