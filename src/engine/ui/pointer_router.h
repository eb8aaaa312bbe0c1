#pragma once

#include "engine/base/math.h"
#include "engine/scene/ref.h"
#include "engine/scene/world.h"
#include "engine/ui/pointer_input.h"
#include "engine/ui/pointer_receiver.h"

#include <map>
#include <optional>
#include <vector>

namespace ff {

class Component;

enum class PointerPhase { Down, Move, Up };

/// Hands pointers to interface elements: every finger is a pointer of its own and the mouse is one more.
/// A press goes to the frontmost element under it that hears pointers; the release goes to that same
/// element wherever it happens; a pointer that moves far enough is taken by the nearest element that drags,
/// and then does not click.
class PointerRouter : public WorldSystem {
public:
    static constexpr int MousePointer = -1;
    static constexpr float DragThreshold = 10; // layout units a press may wander and still click

    explicit PointerRouter(World& owner) : world(owner) {}

    /// Events from the platform and the tools, delivered at the start of the next frame. Positions are in
    /// canvas units.
    void Queue(int pointer, PointerPhase phase, Vec2 position);
    void QueueScroll(Vec2 position, Vec2 notches);
    /// Lets go of every pointer at once (the window lost focus): each pressed element hears its release,
    /// nothing clicks.
    void ReleaseAll();

    // Delivered at once (the queue and tests).
    void Down(int pointer, Vec2 position);
    void Move(int pointer, Vec2 position);
    void Up(int pointer, Vec2 position);
    void Scroll(Vec2 position, Vec2 notches);

    bool IsDown(int pointer) const { return presses.contains(pointer); }
    /// Where the first pointer went down in this frame's input, when none was down before it.
    std::optional<Vec2> FirstPressBegun() const { return firstPressBegun; }
    /// The element a pointer pressed, while it is down.
    Object* Pressed(int pointer) const;

    void Input() override;
    /// Which devices make which pointers; the scene's pointer input sets it.
    PointerMode mode = PointerMode::MouseAsOneFingersEach;
    void SceneUnloading() override { presses.clear(); }

private:
    int PointerFor(int device) const;
    struct Press {
        Ref<Object> pressed;
        Ref<Object> dragger;
        Vec2 start{0, 0}, last{0, 0};
        bool dragging = false;
    };
    struct Queued {
        int pointer;
        PointerPhase phase;
        Vec2 position;
        bool scroll;
        Vec2 notches;
    };
    /// The receivers on an object that are enabled.
    static std::vector<PointerReceiver*> Receivers(const Object& object);
    PointerEvent Event(int pointer, const Press& press, Vec2 position) const;
    void Release(int pointer, Vec2 position, bool mayClick);

    World& world;
    std::map<int, Press> presses;
    std::vector<Queued> queue;
    std::optional<Vec2> firstPressBegun;
};

} // namespace ff
