#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/schema.h"
#include "engine/ui/pointer_receiver.h"

namespace ff {

class UiRect;

/// A window onto a larger `content` (a child element): dragging moves the content with the pointer, the
/// wheel steps it, and it stops where the content's edge meets the window's. What lies outside the window
/// is neither drawn nor pressed.
class ScrollView : public Component, public PointerReceiver {
public:
    static void Describe(Schema<ScrollView>& schema) {
        schema.Field("content", &ScrollView::content)
            .Field("horizontal", &ScrollView::horizontal)
            .Field("vertical", &ScrollView::vertical)
            .Field("wheelStep", &ScrollView::wheelStep);
    }
    /// Moves the content by canvas units, as far as its edges allow.
    void ScrollBy(Vec2 amount);

    bool Drags() const override { return true; }
    void OnDrag(const PointerEvent& event) override { ScrollBy(event.delta); }
    bool Scrolls() const override { return true; }
    void OnScroll(Vec2 notches) override { ScrollBy(-notches * wheelStep); }

    Ref<UiRect> content;
    bool horizontal = false;
    bool vertical = true;
    float wheelStep = 120; // layout units a notch of the wheel moves
};

} // namespace ff
