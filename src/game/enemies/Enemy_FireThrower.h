#pragma once

#include "game/enemies/Lobber.h"

namespace ff {

/// A patrolling fire lizard that lobs blobs of flame the way it faces while the dinosaur is within its
/// circle, one every `attackCooldown`, walking on as it throws.
class Enemy_FireThrower : public Lobber {
public:
    static void Describe(Schema<Enemy_FireThrower>& schema) { schema.Base<Lobber>(); }

    void Start() override;
    void Update(float dt) override;
};

} // namespace ff
