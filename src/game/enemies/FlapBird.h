#pragma once

#include "game/enemies/Enemy.h"

namespace ff {

/// What the three flapping birds share. The flap itself comes from the flap clip, which calls FlyUpEvent on
/// each downstroke; the frame work only chooses how strongly the next flap goes up or down, and when to turn.
/// Between flaps the body keeps its horizontal speed and falls, so a bird climbs from the ground and sinks
/// from a ceiling in a wavy line.
class FlapBird : public Enemy {
public:
    static void Describe(Schema<FlapBird>& schema) {
        schema.Base<Enemy>()
            .Field("whatIsTrap", &FlapBird::whatIsTrap)
            .Field("ceillingDistance", &FlapBird::ceillingDistance)
            .Field("trapDistance", &FlapBird::trapDistance)
            .Field("flyUpforce", &FlapBird::flyUpforce)
            .Field("flyDownforce", &FlapBird::flyDownforce)
            .Field("trapCheck", &FlapBird::trapCheck)
            .Operation("FlyUpEvent", &FlapBird::FlyUpEvent);
    }

    /// One flap: sets off along its facing at `speed` with the chosen vertical speed.
    void FlyUpEvent();

    void Start() override;

    // Read by tests and tools.
    bool CanFly() const { return canFly; }

protected:
    void CollisionChecks() override;
    /// A flap goes up near the ground and down under a ceiling; in between it keeps its last choice.
    virtual void ChooseFlapStrength();
    /// Turns once when a wall, a trap or a breakable prop lies ahead, however many of them do.
    void TurnAtObstacles();
    /// The frame's sensing, then the flap strength and the turn.
    void FlightStep();
    virtual bool MayFlap() const { return canFly; }
    /// Stops the bird where it is: no more flaps and no fall.
    void HangInTheAir();
    void HoldStillOnceStruck();

    bool canFly = true;
    LayerMask whatIsTrap;
    float ceillingDistance = 0; // units
    float trapDistance = 0;     // units
    float flyUpforce = 0;       // vertical speed of a flap near the ground, units a second
    float flyDownforce = 0;     // vertical speed of a flap under a ceiling, units a second
    float flyForce = 0;         // vertical speed of the next flap
    Ref<Object> trapCheck;
    bool ceillingDetected = false;
    bool trapDetected = false;
};

} // namespace ff
