#include "game/common/FlyToHud.h"

#include "engine/graphics/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"

#include <glm/geometric.hpp>

namespace ff {

HudTarget HudTarget::Find(World& world, const std::string& tag) {
    HudTarget found;
    // The element may be hidden with its panel (game over, the results screen); its place is still known.
    if (Object* element = world.FindByTag(tag, true)) found.rect = element->Get<UiRect>();
    found.mainCamera = world.FindSystem<CameraRig>();
    return found;
}

std::optional<Vec2> HudTarget::GetWorldPositionFromUI(World& world) const {
    const UiRect* element = rect.Get();
    const auto* ui = world.FindSystem<UiSystem>();
    if (!element || !ui || !mainCamera) return std::nullopt;
    auto box = ui->Box(element->GetObject());
    if (!box) return std::nullopt;
    Vec2 pixel = ui->LayoutToScreen(box->Placed().Centre());
    return mainCamera->ScreenToWorld(pixel, ui->Screen());
}

namespace FlyToHud {

bool Step(Object& pickup, Vec2 target, float maxStep) {
    Vec2 from = pickup.Position();
    float distance = glm::distance(from, target);
    if (distance <= maxStep)
        pickup.SetPosition(target);
    else
        pickup.SetPosition(from + (target - from) * (maxStep / distance));
    return glm::distance(pickup.Position(), target) <= ArrivalDistance;
}

Routine Fly(Object& pickup, HudTarget target, float speed, std::function<void()> arrive) {
    World& world = pickup.GetWorld();
    for (;;) {
        // Without an element to reach the pickup counts at once rather than hang in the air.
        auto point = target.GetWorldPositionFromUI(world);
        if (!point || Step(pickup, *point, speed * world.DeltaTime())) break;
        co_await NextFrame();
    }
    arrive();
}

} // namespace FlyToHud

} // namespace ff
