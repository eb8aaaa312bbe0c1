#include "game/environment/RotateLight.h"

#include "engine/scene/object.h"

namespace ff {

void RotateLight::Start() { initialRotation = GetObject().LocalRotation(); }

void RotateLight::Update(float dt) {
    float step = rotationSpeed * dt;
    // The angle turns once it has reached a limit, so it may pass it by up to one step.
    if (rotatingClockwise) {
        currentRotationAngle += step;
        if (currentRotationAngle >= maxRotationAngle) rotatingClockwise = false;
    } else {
        currentRotationAngle -= step;
        if (currentRotationAngle <= -maxRotationAngle) rotatingClockwise = true;
    }
    GetObject().SetLocalRotation(initialRotation + currentRotationAngle);
}

} // namespace ff
