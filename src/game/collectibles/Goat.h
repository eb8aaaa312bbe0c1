#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/schema.h"

namespace ff {

class Animator;
class Sprite;
class TimelineManager;

/// One of the seven goats Vorak has caged. The dinosaur's first touch frees it: the rescue is saved at once,
/// the cage falls away and the level's cutscene plays. Its clips bleat through PlayEnemySFX, heard only while
/// the dinosaur is within `soundCheckRadius`.
class Goat : public Component {
public:
    static constexpr int GoatCount = 7;

    static void Describe(Schema<Goat>& schema);

    void Start() override;
    void Update(float dt) override;
    void OnAreaEntered(Collider& other) override;
    void DrawOutlines(DebugDraw& draw) const override;

    /// Plays `sfxToPlay` while the dinosaur is near enough to hear it.
    void PlayEnemySFX(int sfxToPlay);

    bool PlayerInRange() const { return playerInRange; }
    /// True once this goat has been freed in this level.
    bool IsFreed() const { return !canTrigger; }

    int goatNumber = 0;          // 0..6
    float soundCheckRadius = 10; // units
    LayerMask whatIsPlayer;
    // The director of this goat's rescue; left empty, the scene's first one. A level with a second
    // cutscene of its own names it here.
    Ref<TimelineManager> timelineManager;

private:
    void CheckPlayerInRanger();
    void Rescue();

    bool playerInRange = false;
    bool canTrigger = true;
    Ref<Animator> anim;
    Ref<Sprite> spriteRenderer; // the cage in front of the goat
};

} // namespace ff
