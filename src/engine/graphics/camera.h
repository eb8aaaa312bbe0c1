#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"

#include <vector>

namespace ff {

class Object;

/// A point of view the camera eases to while it is the newest active one.
class VirtualCamera : public Component {
public:
    static void Describe(Schema<VirtualCamera>& schema) {
        schema.Field("follow", &VirtualCamera::follow)
            .Field("lensSize", &VirtualCamera::lensSize)
            .Field("lookAhead", &VirtualCamera::lookAhead)
            .Field("offset", &VirtualCamera::offset)
            .Field("boundsMin", &VirtualCamera::boundsMin)
            .Field("boundsMax", &VirtualCamera::boundsMax);
    }
    Ref<Object> follow;
    float lensSize = 10; // half the view's height, in units
    float lookAhead = 2; // units ahead of a moving target
    Vec2 offset{0, 2};
    Vec2 boundsMin{-1e6f, -1e6f}, boundsMax{1e6f, 1e6f};

    void OnEnable() override;
    void OnDisable() override;
    void DrawOutlines(DebugDraw& draw) const override;
};

/// Sends a camera shake: one impulse of its default velocity each time it is asked.
class ImpulseSource : public Component {
public:
    static void Describe(Schema<ImpulseSource>& schema) {
        schema.Field("defaultVelocity", &ImpulseSource::defaultVelocity)
            .Field("duration", &ImpulseSource::duration);
    }
    Vec3 defaultVelocity{0, -1, 0};
    float duration = 0.3f; // seconds for a shake to die away
    void GenerateImpulse();
};

/// The main camera: eases to the newest active virtual camera, looks ahead of its target inside the bounds
/// and shakes with impulses. Holds still when there is no virtual camera.
class CameraRig : public WorldSystem {
public:
    static constexpr float DefaultHalfHeight = 10; // the view is 20 units high by default

    void LateUpdate(float dt, float realDt) override;
    void SceneUnloading() override { cameras.clear(); }
    void Register(VirtualCamera& camera, bool active);
    void AddImpulse(Vec2 velocity, float duration);
    /// Places the camera on its target at once (scene start, respawn far away).
    void Snap();

    Vec2 Centre() const { return centre + shake; }
    float HalfHeight() const { return halfHeight; }
    float aspect = 16.0f / 9.0f; // set by whoever draws
    VirtualCamera* Active() const;
    /// Impulses received since the world began, for tests that count shakes.
    int ImpulsesReceived() const { return impulsesReceived; }
    Vec2 ScreenToWorld(Vec2 pixel, Vec2 screenSize) const;

private:
    Vec2 Target(const VirtualCamera& camera, float dt);
    std::vector<Ref<VirtualCamera>> cameras;
    Vec2 centre{0, 0};
    Vec2 lead{0, 0};
    Vec2 lastFollow{0, 0};
    Vec2 shake{0, 0};
    float halfHeight = DefaultHalfHeight;
    bool snapped = false;
    struct Impulse {
        Vec2 velocity;
        float age, duration;
    };
    std::vector<Impulse> impulses;
    int impulsesReceived = 0;
};

} // namespace ff
