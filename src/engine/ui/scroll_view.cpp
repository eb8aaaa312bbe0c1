#include "engine/ui/scroll_view.h"

#include "engine/scene/object.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"

namespace ff {

namespace {
/// How far content [low, high] may move along one axis and still cover a window [from, to] (or, when it is
/// smaller, stay inside it at the start).
float Limit(float move, float low, float high, float from, float to, bool fromTop) {
    float size = high - low, window = to - from;
    if (size <= window) {
        // Short content keeps to the start of the window.
        float target = fromTop ? to - high : from - low;
        return target;
    }
    return std::clamp(move, to - high, from - low);
}
} // namespace

void ScrollView::ScrollBy(Vec2 amount) {
    UiRect* moving = content.Get();
    auto* ui = GetWorld().FindSystem<UiSystem>();
    if (!moving || !ui) return;
    auto window = ui->Box(GetObject());
    auto inside = ui->Box(moving->GetObject());
    if (!window || !inside || inside->Hidden()) return;
    Rect view = window->Placed(), shown = inside->Placed();
    Vec2 move{horizontal ? amount.x : 0, vertical ? amount.y : 0};
    if (horizontal) move.x = Limit(move.x, shown.min.x, shown.max.x, view.min.x, view.max.x, false);
    if (vertical) move.y = Limit(move.y, shown.min.y, shown.max.y, view.min.y, view.max.y, true);
    moving->anchoredPosition += move / inside->scale;
}

} // namespace ff
