#pragma once

#include "engine/scene/component.h"
#include "engine/scene/schema.h"

namespace ff {

/// Swings its object to and fro about its pivot, between -maxRotationAngle and +maxRotationAngle, at an
/// even speed: a lamp hung from its hook, whose light and shadows sway with it. The swing turns in the
/// picture's plane.
class RotateLight : public Component {
public:
    static void Describe(Schema<RotateLight>& schema) {
        schema.Field("rotationSpeed", &RotateLight::rotationSpeed)
            .Field("maxRotationAngle", &RotateLight::maxRotationAngle);
    }

    float rotationSpeed = 50;    // degrees per second
    float maxRotationAngle = 45; // degrees either way of where it hangs

    float CurrentAngle() const { return currentRotationAngle; }
    bool RotatingClockwise() const { return rotatingClockwise; }

    void Start() override;
    void Update(float dt) override;

private:
    float currentRotationAngle = 0;
    bool rotatingClockwise = true; // the angle is growing
    float initialRotation = 0;     // degrees, its own rotation at start-up
};

} // namespace ff
