#pragma once

#include "engine/base/math.h"

namespace ff {

class Object;

/// A press, a move or a release of one pointer, in canvas units (y up).
struct PointerEvent {
    int pointer = 0;           // -1 for the mouse, the finger's id otherwise
    Vec2 position{0, 0};       // now
    Vec2 pressPosition{0, 0};  // where it went down
    Vec2 delta{0, 0};          // since the last event of this pointer
    Object* pressed = nullptr; // the element that took the press
};

/// What a component of an interface element hears from the pointer router. A component takes it by
/// deriving from this as well as from Component.
class PointerReceiver {
public:
    virtual ~PointerReceiver() = default;
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// Goes to the element that took the press, wherever the pointer is let go.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// Let go over the element that took the press, without dragging.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}

    /// An element that drags (a scroll view, a slider) takes a pointer that moves far enough from whatever
    /// it pressed; the press then no longer clicks.
    virtual bool Drags() const { return false; }
    virtual void OnDragBegin(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnDragEnd(const PointerEvent& /*event*/) {}

    virtual bool Scrolls() const { return false; }
    /// The mouse wheel over the element: notches, y up.
    virtual void OnScroll(Vec2 /*notches*/) {}
};

} // namespace ff
