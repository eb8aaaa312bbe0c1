#pragma once

#include "engine/scene/component.h"
#include "engine/scene/schema.h"

namespace ff {

class Animator;
class Sprite;
class TimelineManager;

/// A caged character: the player's touch breaks the cage open ("free"), starts the level's cutscene and
/// hides the caged picture. While the player is near, its clips' sound events are heard.
class TobbleCutscene : public Component {
public:
    static void Describe(Schema<TobbleCutscene>& schema);

    Ref<Animator> anim;
    Ref<Sprite> spriteRenderer;
    Ref<TimelineManager> timelineManager; // the director the scene names, or else its first one
    float soundCheckRadius = 8;           // units
    LayerMask whatIsPlayer;
    bool playerInRange = false;

    void PlayEnemySFX(int sfxToPlay);

    void Start() override;
    void Update(float dt) override;
    void OnAreaEntered(Collider& other) override;
    void DrawOutlines(DebugDraw& draw) const override;
};

} // namespace ff
