/*
 * Plays, skips and ends the end-game sequence by handing this component to static helpers of the
 * CutsceneDirector template, which work on the state kept here. Start wires the skip button and
 * finds the dialogue box, Update passes the frame time to the hold logic, and SkipCutscene does
 * its own clean-up first. ResumePlayerControl and a skip end in the same Resume call.
 */
#include "game/cutscenes/TimeLineEndGame.h"

#include "game/cutscenes/CutsceneDirector.h"
#include "game/cutscenes/DialogueEndGameControler.h"

namespace ff {

using Director = CutsceneDirector<TimeLineEndGame>;

void TimeLineEndGame::Describe(Schema<TimeLineEndGame>& schema) {
    schema.Field("goatCutscenes", &TimeLineEndGame::goatCutscenes)
        .Field("dialogueEndGameController", &TimeLineEndGame::dialogueEndGameController)
        .Required("skipButton", &TimeLineEndGame::skipButton)
        .Required("cutsceneCanvas", &TimeLineEndGame::cutsceneCanvas)
        .Field("holdDuration", &TimeLineEndGame::holdDuration)
        .Field("skipProgressImage", &TimeLineEndGame::skipProgressImage)
        .Field("endSceneObjects", &TimeLineEndGame::endSceneObjects)
        .Field("musicObject", &TimeLineEndGame::musicObject)
        .Operation("PlayCutscene", &TimeLineEndGame::PlayCutscene)
        .Operation("SkipCutscene", &TimeLineEndGame::SkipCutscene)
        .Operation("StartHolding", &TimeLineEndGame::StartHolding)
        .Operation("StopHolding", &TimeLineEndGame::StopHolding);
}

DialogueEndGameControler* TimeLineEndGame::Dialogue() const { return dialogueEndGameController.Get(); }

// The box waits inactive inside the cutscene's canvas, so it is looked for among inactive objects too.
void TimeLineEndGame::FindDialogue() {
    dialogueEndGameController = GetWorld().FindByType<DialogueEndGameControler>(true);
}

void TimeLineEndGame::Start() {
    if (Button* button = skipButton.Get()) {
        // The handler keeps a Ref rather than a raw this and tests it at the click, so a click
        // after the component is gone does nothing.
        Ref<TimeLineEndGame> self(this);
        button->clicked.push_back([self] {
            if (self) self->SkipCutscene();
        });
    }
    Director::HookSkipButton(*this, "TimeLineEndGame");
    Director::ShowFill(*this, 0);       // the ring shows empty until a hold begins
    Director::FindPlayerAtStart(*this); // only warns: every cutscene looks for the player there is then
    FindDialogue();
    if (!dialogueEndGameController) log::Warning("{}", Director::NoDialogue);
}

void TimeLineEndGame::Update(float dt) { Director::UpdateHold(*this, dt); }

void TimeLineEndGame::PlayCutscene() { Director::Play(*this); }

void TimeLineEndGame::SkipCutscene() {
    // Each reference is tested on its own, so a scene without a timeline, canvas or music still
    // gets its end objects activated and the player's control back.
    if (TimelinePlayer* timeline = goatCutscenes.Get()) timeline->Stop();
    if (Object* canvas = cutsceneCanvas.Get()) canvas->SetActive(false);
    if (Object* music = musicObject.Get()) music->SetActive(false);
    ActivateEndSceneObjects();
    Director::Resume(*this);
}

void TimeLineEndGame::ResumePlayerControl(TimelinePlayer& /*director*/) { Director::Resume(*this); }
void TimeLineEndGame::ActivateEndSceneObjects() { Director::ActivateEndSceneObjects(*this); }
void TimeLineEndGame::StartHolding() { Director::StartHolding(*this); }

// The fill is left for the next frame to clear.
void TimeLineEndGame::StopHolding() {
    isHolding = false;
    // Time held so far is dropped: letting go after 1.5 s carries nothing over to the next hold.
    holdTimer = 0;
}

} // namespace ff
