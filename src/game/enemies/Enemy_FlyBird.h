#pragma once

#include "game/enemies/Swooper.h"

namespace ff {

/// A swooping bird like the bat that shrugs off how hard it is struck: every hit costs it exactly one and
/// stuns it in the air for five seconds. Between its first two idle points lying together, it turns back to
/// its first facing whenever it comes to rest.
class Enemy_FlyBird : public Swooper {
public:
    static void Describe(Schema<Enemy_FlyBird>& schema) {
        schema.Base<Swooper>()
            .Field("damageCooldown", &Enemy_FlyBird::damageCooldown)
            .Operation("HitPlayer", &Enemy_FlyBird::HitPlayer);
    }

    void Start() override;
    void Damage(int damageAmount, bool bypassInvincibility) override;
    /// Counts a touch on the dinosaur: opens a cooldown of `damageCooldown`. It gates nothing; the touch
    /// hurts on every contact.
    void HitPlayer();

    bool CanCauseDamage() const { return canCauseDamage; }

protected:
    void BeforeMoving(float dt) override;
    void ComeToRest() override;

private:
    float damageCooldown = 1.5f; // seconds
    bool canCauseDamage = true;
    float damageCooldownTimer = 0;
    int initialFacingDirection = -1;
};

} // namespace ff
