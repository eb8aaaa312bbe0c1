#pragma once

#include "engine/scene/component.h"
#include "engine/scene/schema.h"

#include <vector>

namespace ff {

class Body;
class Button;
class DialogueController;
class Image;
class Object;
class Player;
class TimelinePlayer;
template <typename D> class CutsceneDirector;

/// Runs a level's cutscene: freezes the player and holds the level timer, starts the dialogue box and plays
/// the timeline; gives control back when the timeline stops or is skipped (hold the skip button for
/// `holdDuration`, or pass the last line).
class TimelineManager : public Component {
public:
    static void Describe(Schema<TimelineManager>& schema);

    void PlayCutscene();
    void SkipCutscene();

    Ref<TimelinePlayer> goatCutscenes; // the one cutscene of this director, goat rescue or not
    Ref<Player> playerScript;          // looked up again by every PlayCutscene
    Ref<Body> rb;
    Ref<DialogueController> dialogueController;
    Ref<Button> skipButton;
    Ref<Object> cutsceneCanvas;
    float holdDuration = 2; // seconds of game time
    float holdTimer = 0;    // seconds
    bool isHolding = false;
    Ref<Image> skipProgressImage;
    std::vector<Ref<Object>> endSceneObjects;
    Ref<Object> musicObject;

    void Start() override;
    void Update(float dt) override;

private:
    friend class CutsceneDirector<TimelineManager>;
    void ResumePlayerControl(TimelinePlayer& director);
    void ActivateEndSceneObjects();
    void StartHolding();
    void StopHolding();
    DialogueController* Dialogue() const;
    void FindDialogue();

    Ref<TimelinePlayer> heardTimeline; // the timeline whose stop gives control back
};

} // namespace ff
