/*
 * Logs what the interface raycaster finds under a new press. Start looks up the raycaster and the
 * pointer router once, and Update asks the router each frame whether a press has begun, handing
 * its position to RaycastUI.
 */
#include "game/ui/UIRaycastDebugger.h"

#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/ui_system.h"

namespace ff {

namespace {
// Every interface element draws in the one overlay above the world; canvases order it.
constexpr const char* InterfaceLayer = "Overlay";
} // namespace

void UIRaycastDebugger::Start() {
    raycaster = GetWorld().FindSystem<UiSystem>();
    eventSystem = GetWorld().FindSystem<PointerRouter>();
    // Reported once, here: Update returns early while either is null, so the log isn't filled
    // every frame.
    if (!raycaster || !eventSystem)
        log::Error("no interface raycaster or pointer router was found in the scene");
}

void UIRaycastDebugger::Update(float /*dt*/) {
    if (!raycaster || !eventSystem) return;
    if (auto begun = eventSystem->FirstPressBegun()) RaycastUI(*begun);
}

void UIRaycastDebugger::RaycastUI(Vec2 screenPosition) const {
    std::vector<Object*> hits = raycaster->Raycast(screenPosition);
    std::string where = fmt::format("({:.1f}, {:.1f})", screenPosition.x, screenPosition.y);
    if (hits.empty()) {
        log::Info("No UI element hit at position: {}", where);
        return;
    }
    log::Info("UI Raycast Hit {0} element(s) at {1}:", hits.size(), where);
    for (Object* hit : hits) {
        // The order belongs to the canvas above the element; with none, 0 is logged, which looks
        // the same as a canvas of order 0.
        const Canvas* canvas = hit->GetInParent<Canvas>();
        log::Info(" -> {0} (Sorting Layer: {1}, Order: {2})", hit->Name(), InterfaceLayer,
                  canvas ? canvas->sortingOrder : 0);
    }
}

} // namespace ff
