#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/schema.h"

namespace ff {

class Animator;

/// An old turtle with advice: a bite makes it talk, showing its speech bubble for `activeDuration` seconds
/// from the first bite (more bites meanwhile do not make it longer). Its clips call PlaySFX for its voice,
/// heard only while the dinosaur is within `checkRadius`.
class TurtleTalk : public Component {
public:
    static void Describe(Schema<TurtleTalk>& schema) {
        schema.Field("whatIsPlayer", &TurtleTalk::whatIsPlayer)
            .Field("checkRadius", &TurtleTalk::checkRadius)
            .Field("talkBubble", &TurtleTalk::talkBubble)
            .Field("activeDuration", &TurtleTalk::activeDuration)
            .Operation("ActivateTalk", &TurtleTalk::ActivateTalk)
            .Operation("PlaySFX", &TurtleTalk::PlaySFX);
    }

    void Start() override;
    void Update(float dt) override;
    void DrawOutlines(DebugDraw& draw) const override;

    void ActivateTalk();
    void PlaySFX(int sfxToPlay);

    bool IsTalking() const { return isActive; }
    bool PlayerInRange() const { return playerInRange; }

private:
    void CheckPlayerInRanger();
    Routine ActivateForTime();
    void ShowBubble(bool shown);

    Ref<Animator> anim;
    LayerMask whatIsPlayer;
    float checkRadius = 6;
    bool playerInRange = false;
    Ref<Object> talkBubble;   // shown while it talks; optional
    float activeDuration = 2; // seconds
    bool isActive = false;
    uint32_t activeCoroutine = 0;
};

} // namespace ff
