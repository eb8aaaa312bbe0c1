/*
 * Moves one view after the newest enabled virtual camera and lays shakes on top. Virtual cameras
 * register with the rig as they are enabled and disabled, and impulse sources add to its list.
 * Each LateUpdate eases the lens size, then the centre, then sums the shake, which stays apart
 * from the centre so that it never disturbs the following.
 */
#include "engine/graphics/camera.h"

#include "engine/base/debug_draw.h"
#include "engine/scene/object.h"

#include <algorithm>

namespace ff {

namespace {
constexpr float FollowRate = 6;  // how quickly the camera closes on its target, per second
constexpr float LeadRate = 2.5f; // how quickly the look-ahead swings to the side the target moves to
constexpr float ZoomRate = 3;    // how quickly the lens size eases between cameras
} // namespace

void VirtualCamera::OnEnable() { GetWorld().FindSystem<CameraRig>()->Register(*this, true); }
void VirtualCamera::OnDisable() { GetWorld().FindSystem<CameraRig>()->Register(*this, false); }

void VirtualCamera::DrawOutlines(DebugDraw& draw) const {
    // The default bounds are 2e6 wide and stand for no limit, so only narrower ones are drawn.
    if (boundsMax.x - boundsMin.x < 1e5f)
        draw.Box((boundsMin + boundsMax) * 0.5f, boundsMax - boundsMin, {0.4f, 0.7f, 1, 1});
}

void ImpulseSource::GenerateImpulse() {
    GetWorld().FindSystem<CameraRig>()->AddImpulse({defaultVelocity.x, defaultVelocity.y}, duration);
}

void CameraRig::Register(VirtualCamera& camera, bool active) {
    // Dropping any earlier entry first means a camera enabled again goes to the back, where Active
    // looks first. Dead references go in the same pass.
    std::erase_if(cameras, [&](auto& c) { return !c || c.Get() == &camera; });
    if (active) cameras.emplace_back(&camera);
}

VirtualCamera* CameraRig::Active() const {
    for (auto it = cameras.rbegin(); it != cameras.rend(); ++it)
        if (auto* camera = it->Get()) return camera;
    return nullptr;
}

void CameraRig::AddImpulse(Vec2 velocity, float duration) {
    if (!std::isfinite(velocity.x) || !std::isfinite(velocity.y)) return;
    // The minimum duration keeps the division by it in LateUpdate away from zero.
    impulses.push_back({velocity, 0, std::max(duration, 0.05f)});
    ++impulsesReceived;
}

Vec2 CameraRig::Target(const VirtualCamera& camera, float dt) {
    Vec2 target = camera.GetObject().Position();
    if (Object* follow = camera.follow.Get()) {
        Vec2 position = follow->Position();
        // Before the first placement, or after Snap, lastFollow is stale and would read as a huge
        // speed.
        float vx = dt > 0 && snapped ? (position.x - lastFollow.x) / dt : 0;
        lastFollow = position;
        // Below 0.5 units per second the look-ahead keeps its side, so it does not swing back when
        // the target stops.
        float side = std::abs(vx) > 0.5f ? Sign(vx) : Sign(lead.x);
        // The rate scales with lookAhead, so going from the centre to full lead takes 1 / 2.5 =
        // 0.4 seconds at any distance.
        lead.x = MoveTowards(lead.x, side * camera.lookAhead, LeadRate * camera.lookAhead * dt);
        target = position + camera.offset + lead;
    }
    Vec2 half{halfHeight * aspect, halfHeight};
    Vec2 lo = camera.boundsMin + half, hi = camera.boundsMax - half;
    // When the view is larger than the bounds it is centred on them; std::clamp also requires lo
    // to be no greater than hi.
    target.x = lo.x > hi.x ? (camera.boundsMin.x + camera.boundsMax.x) / 2 : std::clamp(target.x, lo.x, hi.x);
    target.y = lo.y > hi.y ? (camera.boundsMin.y + camera.boundsMax.y) / 2 : std::clamp(target.y, lo.y, hi.y);
    return target;
}

// Takes effect at the next LateUpdate with an active camera, which places the view and sets the
// flag again.
void CameraRig::Snap() { snapped = false; }

void CameraRig::LateUpdate(float dt, float /*realDt*/) {
    if (VirtualCamera* camera = Active()) {
        // The exponential makes easing independent of frame rate: two half steps cover as much as
        // one whole step.
        float ease = 1 - std::exp(-ZoomRate * dt);
        halfHeight = snapped ? Lerp(halfHeight, camera->lensSize, ease) : camera->lensSize;
        // Must follow the zoom, because Target uses halfHeight to keep the view's edges inside the
        // bounds.
        Vec2 target = Target(*camera, dt);
        centre = snapped ? Lerp(centre, target, 1 - std::exp(-FollowRate * dt)) : target;
        snapped = true;
    }
    // Each impulse kicks the camera along its velocity and rings down over its duration.
    shake = {0, 0};
    for (auto& impulse : impulses) {
        impulse.age += dt;
        float t = impulse.age / impulse.duration;
        float envelope = std::max(0.0f, 1 - t);
        // The sine makes three full swings as t goes from 0 to 1, while the envelope falls in a
        // straight line to zero.
        shake += impulse.velocity * 0.08f * envelope * std::sin(t * 6 * Pi);
    }
    std::erase_if(impulses, [](auto& i) { return i.age >= i.duration; });
}

Vec2 CameraRig::ScreenToWorld(Vec2 pixel, Vec2 screenSize) const {
    // Pixel y grows downward and world y upward, hence the swapped subtraction. With a half height
    // of 10 on a 1080-pixel-high screen, a pixel is 20 / 1080 units and the top edge lies 10 units
    // above the centre.
    float unitsPerPixel = 2 * halfHeight / screenSize.y;
    return Centre() +
           Vec2((pixel.x - screenSize.x / 2) * unitsPerPixel, (screenSize.y / 2 - pixel.y) * unitsPerPixel);
}

} // namespace ff
