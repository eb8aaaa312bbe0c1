#pragma once

#include "game/enemies/FlapBird.h"

namespace ff {

/// A bird that only flies: it crosses the level in flaps, climbing from the ground, sinking from a ceiling
/// and turning at walls, traps and crates. Every hit it takes counts as one; one that does not beat it
/// leaves it hanging in the air where it was struck.
class Enemy_BlueBird : public FlapBird {
public:
    static void Describe(Schema<Enemy_BlueBird>& schema) { schema.Base<FlapBird>(); }

    void Damage(int damageAmount, bool bypassInvincibility) override;
    void Update(float dt) override;
};

} // namespace ff
