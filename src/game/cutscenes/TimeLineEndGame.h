#pragma once

#include "engine/scene/component.h"
#include "engine/scene/schema.h"

#include <vector>

namespace ff {

class Body;
class Button;
class DialogueEndGameControler;
class Image;
class Object;
class Player;
class TimelinePlayer;
template <typename D> class CutsceneDirector;

/// Runs the end-game sequence as the level director runs a cutscene, with its own dialogue box. Its skip
/// button also skips at a tap, and a skip leaves the box as it stands.
class TimeLineEndGame : public Component {
public:
    static void Describe(Schema<TimeLineEndGame>& schema);

    void PlayCutscene();
    void SkipCutscene();

    Ref<TimelinePlayer> goatCutscenes; // the end-game sequence
    Ref<Player> playerScript;          // looked up again by every PlayCutscene
    Ref<Body> rb;
    Ref<DialogueEndGameControler> dialogueEndGameController;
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
    friend class CutsceneDirector<TimeLineEndGame>;
    void ResumePlayerControl(TimelinePlayer& director);
    void ActivateEndSceneObjects();
    void StartHolding();
    void StopHolding();
    DialogueEndGameControler* Dialogue() const;
    void FindDialogue();

    Ref<TimelinePlayer> heardTimeline; // the timeline whose stop gives control back
};

} // namespace ff
