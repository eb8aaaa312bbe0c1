#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/schema.h"

#include <string>

namespace ff {

class SpriteMaterial;

/// A plant that sways once when the dinosaur brushes it: its sprite's sway parameter rises to `maxSway` and
/// falls back, each half taking `swayDuration`. A new touch starts the sway again from rest.
class PlantInteraction : public Component {
public:
    static void Describe(Schema<PlantInteraction>& schema) {
        schema.Field("swayProperty", &PlantInteraction::swayProperty)
            .Field("maxSway", &PlantInteraction::maxSway)
            .Field("swayDuration", &PlantInteraction::swayDuration);
    }

    void Awake() override;
    void OnAreaEntered(Collider& other) override;

    float SwayValue() const;

private:
    Routine SwayEffect();
    void SetSway(float value);

    SpriteMaterial* material = nullptr; // of the sprite on this object
    uint32_t swayRoutine = 0;
    std::string swayProperty = "_SwayStrength";
    float maxSway = 1;
    float swayDuration = 0.5f; // seconds of each half
};

} // namespace ff
