#pragma once

#include "engine/scene/component.h"
#include "engine/scene/schema.h"

namespace ff {

/// A pickup that makes the dinosaur run faster for a while. It is used up on touch, also by a dinosaur in
/// the jeep, which gains nothing from it.
class SpeedBoost : public Component {
public:
    static void Describe(Schema<SpeedBoost>& schema) {
        schema.Field("boostDuration", &SpeedBoost::boostDuration)
            .Field("speedMultipler", &SpeedBoost::speedMultipler);
    }

    void OnAreaEntered(Collider& other) override;

private:
    float boostDuration = 5; // seconds
    float speedMultipler = 2;
};

} // namespace ff
