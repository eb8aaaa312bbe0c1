/*
 * Works out an element's rectangle from its anchors, pivot and size, and maps boxes between parent
 * and canvas units.
 */
#include "engine/ui/ui_rect.h"

namespace ff {

Vec2 UiRect::PivotPoint(const Rect& parent) const {
    Vec2 low = parent.min + parent.Size() * anchorMin;
    Vec2 high = parent.min + parent.Size() * anchorMax;
    return low + (high - low) * pivot + anchoredPosition;
}

Rect UiRect::Place(const Rect& parent) const {
    // Anchors 0 and 1 in a 1000-unit parent with size -40 give a span of 960.
    Vec2 span = parent.Size() * (anchorMax - anchorMin) + size;
    Vec2 at = PivotPoint(parent);
    return {at - span * pivot, at + span * (Vec2(1, 1) - pivot)};
}

Vec2 UiBox::FromCanvas(Vec2 p) const {
    return {scale.x != 0 ? (p.x - offset.x) / scale.x : 0, scale.y != 0 ? (p.y - offset.y) / scale.y : 0};
}

Rect UiBox::Placed() const {
    // A negative scale swaps the corners, so they are sorted again.
    Vec2 a = ToCanvas(rect.min), b = ToCanvas(rect.max);
    return {glm::min(a, b), glm::max(a, b)};
}

} // namespace ff
