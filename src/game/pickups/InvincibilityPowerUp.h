#pragma once

#include "engine/scene/component.h"
#include "engine/scene/schema.h"

namespace ff {

/// A pickup that makes the dinosaur invincible for a while: what it touches is destroyed.
class InvincibilityPowerUp : public Component {
public:
    static void Describe(Schema<InvincibilityPowerUp>& schema) {
        schema.Field("speedMultipler", &InvincibilityPowerUp::speedMultipler);
    }

    void OnAreaEntered(Collider& other) override;

private:
    float speedMultipler = 2; // speed factor while a speed boost runs
};

} // namespace ff
