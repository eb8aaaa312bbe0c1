#include "game/cutscenes/TimelineManager.h"

#include "game/cutscenes/CutsceneDirector.h"
#include "game/cutscenes/DialogueController.h"

namespace ff {

using Director = CutsceneDirector<TimelineManager>;

void TimelineManager::Describe(Schema<TimelineManager>& schema) {
    schema.Field("goatCutscenes", &TimelineManager::goatCutscenes)
        .Field("dialogueController", &TimelineManager::dialogueController)
        .Required("skipButton", &TimelineManager::skipButton)
        .Required("cutsceneCanvas", &TimelineManager::cutsceneCanvas)
        .Field("holdDuration", &TimelineManager::holdDuration)
        .Field("skipProgressImage", &TimelineManager::skipProgressImage)
        .Field("endSceneObjects", &TimelineManager::endSceneObjects)
        .Field("musicObject", &TimelineManager::musicObject)
        .Operation("PlayCutscene", &TimelineManager::PlayCutscene)
        .Operation("SkipCutscene", &TimelineManager::SkipCutscene)
        .Operation("StartHolding", &TimelineManager::StartHolding)
        .Operation("StopHolding", &TimelineManager::StopHolding);
}

DialogueController* TimelineManager::Dialogue() const { return dialogueController.Get(); }

// The box waits inactive inside the cutscene's canvas, so it is looked for among inactive objects too.
void TimelineManager::FindDialogue() { dialogueController = GetWorld().FindByType<DialogueController>(true); }

void TimelineManager::Start() {
    Director::HookSkipButton(*this, "TimelineManager");
    Director::ShowFill(*this, 0);       // the ring shows empty until a hold begins
    Director::FindPlayerAtStart(*this); // only warns: every cutscene looks for the player there is then
    // A scene with two cutscenes names each director's own box; only one left unnamed takes the first.
    if (!dialogueController) FindDialogue();
    if (!dialogueController) log::Warning("{}", Director::NoDialogue);
}

void TimelineManager::Update(float dt) { Director::UpdateHold(*this, dt); }

void TimelineManager::PlayCutscene() { Director::Play(*this); }

void TimelineManager::SkipCutscene() {
    if (TimelinePlayer* timeline = goatCutscenes.Get()) timeline->Stop();
    if (Object* canvas = cutsceneCanvas.Get()) canvas->SetActive(false);
    if (Object* music = musicObject.Get()) music->SetActive(false);
    if (DialogueController* box = Dialogue()) box->ForceEndDialogue();
    ActivateEndSceneObjects();
    Director::Resume(*this);
}

void TimelineManager::ResumePlayerControl(TimelinePlayer& /*director*/) { Director::Resume(*this); }
void TimelineManager::ActivateEndSceneObjects() { Director::ActivateEndSceneObjects(*this); }
void TimelineManager::StartHolding() { Director::StartHolding(*this); }

void TimelineManager::StopHolding() {
    isHolding = false;
    holdTimer = 0;
    Director::ShowFill(*this, 0);
}

} // namespace ff
