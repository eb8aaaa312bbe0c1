#pragma once

#include "engine/scene/component.h"
#include "engine/scene/schema.h"

namespace ff {

/// A level pickup for the jeep: driven through, it puts the jeep at its boost speed for `boostDuration`
/// seconds and is used up. A dinosaur on foot leaves it where it is.
class JeepSpeedBoost : public Component {
public:
    static void Describe(Schema<JeepSpeedBoost>& schema) {
        schema.Field("boostDuration", &JeepSpeedBoost::boostDuration);
    }

    void OnAreaEntered(Collider& other) override;

    float boostDuration = 5; // seconds
};

} // namespace ff
