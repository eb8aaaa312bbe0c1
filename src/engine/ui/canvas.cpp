/*
 * Registers a canvas with the interface system while enabled, and does nothing when the world has
 * none.
 */
#include "engine/ui/canvas.h"

#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"

namespace ff {

void Canvas::OnEnable() {
    if (auto* ui = GetWorld().FindSystem<UiSystem>()) ui->Register(*this);
}

void Canvas::OnDisable() {
    if (auto* ui = GetWorld().FindSystem<UiSystem>()) ui->Unregister(*this);
}

} // namespace ff
