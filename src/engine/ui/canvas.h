#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/schema.h"

namespace ff {

/// The root of an interface: its children lay out on the screen in layout units and are drawn over the
/// world, canvases of a higher sorting order over lower ones.
class Canvas : public Component {
public:
    static void Describe(Schema<Canvas>& schema) {
        schema.Field("sortingOrder", &Canvas::sortingOrder).Field("safeMargin", &Canvas::safeMargin);
    }
    void OnEnable() override;
    void OnDisable() override;

    int sortingOrder = 0;
    /// Layout units kept clear at the left and right, and at the top and bottom, for rounded corners and
    /// notches.
    Vec2 safeMargin{48, 24};
};

/// Fades a part of the interface as one, and decides whether it takes pointers.
class CanvasGroup : public Component {
public:
    static void Describe(Schema<CanvasGroup>& schema) {
        schema.Field("alpha", &CanvasGroup::alpha)
            .Field("interactable", &CanvasGroup::interactable)
            .Field("blocksPointers", &CanvasGroup::blocksPointers);
    }
    float alpha = 1;
    bool interactable = true;   // false: buttons and sliders below ignore presses
    bool blocksPointers = true; // false: pointers pass through everything below, to what lies under it
};

} // namespace ff
