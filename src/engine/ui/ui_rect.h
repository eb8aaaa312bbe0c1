#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/schema.h"

namespace ff {

/// Where an element lies, in the parent's layout rectangle: 1920x1080 layout units, y up, scaled to the
/// screen by the canvas.
///
/// The anchors are fractions of the parent's rectangle. With both anchors at one point the element has
/// `size` and its pivot sits `anchoredPosition` from that point; with anchors apart, `size` is added to the
/// span between them (so 0 fills it). The object's local scale scales the element and its children about
/// the pivot.
class UiRect : public Component {
public:
    static void Describe(Schema<UiRect>& schema) {
        schema.Field("anchorMin", &UiRect::anchorMin)
            .Field("anchorMax", &UiRect::anchorMax)
            .Field("pivot", &UiRect::pivot)
            .Field("anchoredPosition", &UiRect::anchoredPosition)
            .Field("size", &UiRect::size)
            .Field("fullScreen", &UiRect::fullScreen)
            .Field("hitMargin", &UiRect::hitMargin);
    }

    /// Both anchors at once, for moving an element between corners.
    void SetAnchors(Vec2 value) { anchorMin = anchorMax = value; }
    /// The element's rectangle inside a parent's rectangle, before scale.
    Rect Place(const Rect& parent) const;
    /// The point the element scales about, inside a parent's rectangle.
    Vec2 PivotPoint(const Rect& parent) const;

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 size{100, 100};
    /// Lays out in the whole screen (backdrops, fades, veils) rather than in the area kept clear of the
    /// screen's edges and corners; deeper in, in the whole screen rather than in its parent, wherever the
    /// parent has slid.
    bool fullScreen = false;
    /// Layout units around the rectangle that still take a press: a small picture with a finger-sized target.
    float hitMargin = 0;
};

/// An element placed on the canvas: its rectangle before scale and how the scales above it map that onto
/// the canvas.
struct UiBox {
    Rect rect;         // in the parent's units
    Vec2 scale{1, 1};  // parent units to canvas units
    Vec2 offset{0, 0}; //
    Vec2 ToCanvas(Vec2 p) const { return p * scale + offset; }
    Vec2 FromCanvas(Vec2 p) const;
    /// The rectangle as it lies on the canvas.
    Rect Placed() const;
    bool Hidden() const { return scale.x == 0 || scale.y == 0; }
};

} // namespace ff
