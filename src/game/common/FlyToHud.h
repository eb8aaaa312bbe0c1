#pragma once

#include "engine/base/math.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

#include <functional>
#include <optional>
#include <string>

namespace ff {

class CameraRig;
class Object;
class UiRect;
class World;

/// The HUD element a collected pickup flies to, and the camera that turns its place on the screen into a
/// point of the world.
struct HudTarget {
    Ref<UiRect> rect;
    CameraRig* mainCamera = nullptr;

    /// The element tagged `tag` and the main camera, looked up once when a pickup is made.
    static HudTarget Find(World& world, const std::string& tag);
    /// Where the element's centre lies in the world now; nullopt while there is no element or camera.
    std::optional<Vec2> GetWorldPositionFromUI(World& world) const;
};

/// The one flight every pickup makes to the HUD: a straight line at a constant speed toward the element,
/// whose world point is taken again each frame so that it follows the camera.
namespace FlyToHud {
/// A pickup this close to the element (world units) has arrived.
inline constexpr float ArrivalDistance = 0.1f;
/// Templates fly at this speed (world units a second); slower flights never catch a running camera.
inline constexpr float DefaultSpeed = 5;

/// Moves `pickup` toward `target` by at most `maxStep`, landing on it when that is enough; true once it is
/// within the arrival distance.
bool Step(Object& pickup, Vec2 target, float maxStep);
/// The flight as a routine for the pickup's component: its first step runs in the frame it starts, the rest
/// once a frame, standing still while the game is paused. `arrive` runs once, at the end.
Routine Fly(Object& pickup, HudTarget target, float speed, std::function<void()> arrive);
} // namespace FlyToHud

} // namespace ff
