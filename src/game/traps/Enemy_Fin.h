#pragma once

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/schema.h"
#include "game/common/WaypointStep.h"

#include <vector>

namespace ff {

class Animator;

/// A friendly creature with a springy sail on its back that paces between its points and throws the dinosaur
/// up like a trampoline. At each point it stands `idleTime`, turns about and stands again before it walks
/// on. It hurts nobody. Its bounce clip re-arms it through CanUseAgain; its clips call PlaySFX, heard only
/// while the player is near.
class Enemy_Fin : public Component {
public:
    static void Describe(Schema<Enemy_Fin>& schema) {
        schema.Field("pushForce", &Enemy_Fin::pushForce)
            .Required("movePoints", &Enemy_Fin::movePoints)
            .Field("moveSpeed", &Enemy_Fin::moveSpeed)
            .Field("idleTime", &Enemy_Fin::idleTime)
            .Field("checkRadius", &Enemy_Fin::checkRadius)
            .Field("whatIsPlayer", &Enemy_Fin::whatIsPlayer)
            .Operation("CanUseAgain", &Enemy_Fin::CanUseAgain)
            .Operation("PlaySFX", &Enemy_Fin::PlaySFX);
    }

    void PlaySFX(int sfxToPlay);

    void Start() override;
    void Update(float dt) override;
    void OnAreaEntered(Collider& other) override;
    void DrawOutlines(DebugDraw& draw) const override;

    float pushForce = 20; // units per second, upward
    bool canBeUsed = true;
    std::vector<Ref<Object>> movePoints;
    float moveSpeed = 2;   // units per second
    float idleTime = 1;    // seconds of each of the two stands at a point
    float checkRadius = 8; // units around the creature in which its sounds play
    LayerMask whatIsPlayer;
    bool playerInRange = false;

    int CurrentPointIndex() const { return currentPointIndex; }
    bool IsMoving() const { return isMoving; }
    int FacingDirection() const { return facingDirection; }

private:
    void CanUseAgain() { canBeUsed = true; }
    Routine MoveRoutine();
    void Flip();
    void SetWalking(bool walking);

    WaypointStep patrol;       // rests for both stands at a point; the turn comes halfway through
    int currentPointIndex = 0; // the point being walked to, as the step has it
    bool isMoving = false;
    int facingDirection = -1;
    Ref<Animator> anim;
};

} // namespace ff
