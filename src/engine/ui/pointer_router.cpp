/*
 * Turns queued pointer events into calls on the receivers of interface elements. Input drains the
 * queue, maps each device to a pointer and hands the event to Down, Move, Up or Scroll. Down
 * records a Press under the pointer's number, and Move and Release work from that record, so drags
 * and releases go to the elements chosen at press time and not to whatever lies under the pointer
 * later.
 */
#include "engine/ui/pointer_router.h"

#include "engine/scene/object.h"
#include "engine/ui/ui_system.h"

namespace ff {

namespace {
// Climbs from an object through its parents, starting with the object itself; null when `from` is
// null or nothing matches.
template <typename Predicate> Object* FirstUp(Object* from, Predicate wanted) {
    for (Object* at = from; at; at = at->Parent())
        if (wanted(*at)) return at;
    return nullptr;
}
} // namespace

std::vector<PointerReceiver*> PointerRouter::Receivers(const Object& object) {
    std::vector<PointerReceiver*> found;
    for (auto& component : object.Components())
        if (auto* receiver = dynamic_cast<PointerReceiver*>(component.get());
            receiver && component->Enabled())
            found.push_back(receiver);
    return found;
}

// Null means either that the pointer is up or that its press found no receiver; IsDown tells the
// two apart.
Object* PointerRouter::Pressed(int pointer) const {
    auto found = presses.find(pointer);
    return found == presses.end() ? nullptr : found->second.pressed.Get();
}

// The delta is measured from press.last, so the event has to be built before last is moved on.
PointerEvent PointerRouter::Event(int pointer, const Press& press, Vec2 position) const {
    return {pointer, position, press.start, position - press.last, press.pressed.Get()};
}

void PointerRouter::Queue(int pointer, PointerPhase phase, Vec2 position) {
    queue.push_back({pointer, phase, position, false, {0, 0}});
}

void PointerRouter::QueueScroll(Vec2 position, Vec2 notches) {
    queue.push_back({MousePointer, PointerPhase::Move, position, true, notches});
}

int PointerRouter::PointerFor(int device) const {
    constexpr int AllFingers = 0;
    switch (mode) {
    case PointerMode::MouseAsOneFingersEach:
        return device;
    case PointerMode::OnePointer:
        return MousePointer;
    // Fingers 0, 1 and 2 all become pointer 0 here, and the mouse stays -1.
    case PointerMode::EveryDevice:
        return device == MousePointer ? MousePointer : AllFingers;
    }
    return device;
}

void PointerInput::Update(float /*dt*/) {
    if (auto* router = GetWorld().FindSystem<PointerRouter>()) router->mode = mode;
}

void PointerRouter::Input() {
    // The queue is emptied before delivery, so an event queued by a receiver during this loop
    // waits for the next Input.
    auto pending = std::move(queue);
    queue.clear();
    firstPressBegun.reset();
    for (auto& event : pending) {
        event.pointer = PointerFor(event.pointer);
        if (event.scroll)
            Scroll(event.position, event.notches);
        else if (event.phase == PointerPhase::Down)
            Down(event.pointer, event.position);
        else if (event.phase == PointerPhase::Move)
            Move(event.pointer, event.position);
        else
            Up(event.pointer, event.position);
    }
}

void PointerRouter::Down(int pointer, Vec2 position) {
    // This comes before the empty check, so that a stale press does not hide a new first one. With
    // OnePointer, a second finger going down also ends the first one's press here, without a
    // click.
    if (presses.contains(pointer)) Release(pointer, position, false); // a lost release
    if (presses.empty()) firstPressBegun = position;
    auto* ui = world.FindSystem<UiSystem>();
    auto hits = ui ? ui->Raycast(position) : std::vector<Object*>{};
    Press press;
    press.start = press.last = position;
    if (!hits.empty()) {
        // The two searches can end at different elements: a press on a button inside a scroll view
        // gives the button as pressed and the view as dragger. Both climb from the frontmost hit
        // only.
        press.pressed = FirstUp(hits.front(), [](Object& o) { return !Receivers(o).empty(); });
        press.dragger = FirstUp(hits.front(), [](Object& o) {
            for (auto* receiver : Receivers(o))
                if (receiver->Drags()) return true;
            return false;
        });
    }
    // Stored even when nothing was hit, so the pointer still counts as down, and before the
    // receivers run, so IsDown is already true for them.
    presses[pointer] = press;
    if (Object* pressed = press.pressed.Get()) {
        PointerEvent event = Event(pointer, press, position);
        for (auto* receiver : Receivers(*pressed))
            world.Guard("pointer down", nullptr, [&] { receiver->OnPointerDown(event); });
    }
}

void PointerRouter::Move(int pointer, Vec2 position) {
    auto found = presses.find(pointer);
    // A pointer that is not down has no press, so hovering does nothing.
    if (found == presses.end()) return;
    Press& press = found->second;
    Object* dragger = press.dragger.Get();
    // The distance is taken from the start of the press and must exceed the threshold: 10 units is
    // still a click, 11 is a drag. The move that begins a drag also sends the first OnDrag, with
    // the same delta.
    if (dragger && !press.dragging && Distance(position, press.start) > DragThreshold) {
        press.dragging = true;
        PointerEvent event = Event(pointer, press, position);
        for (auto* receiver : Receivers(*dragger))
            if (receiver->Drags()) world.Guard("drag", nullptr, [&] { receiver->OnDragBegin(event); });
    }
    if (dragger && press.dragging) {
        PointerEvent event = Event(pointer, press, position);
        for (auto* receiver : Receivers(*dragger))
            if (receiver->Drags()) world.Guard("drag", nullptr, [&] { receiver->OnDrag(event); });
    }
    press.last = position;
}

void PointerRouter::Up(int pointer, Vec2 position) {
    if (!presses.contains(pointer)) return;
    // A last jump past the threshold must count as a drag, or it would click. It also brings
    // press.last up to the position, so the release event has a zero delta.
    Move(pointer, position);
    Release(pointer, position, true);
}

void PointerRouter::Release(int pointer, Vec2 position, bool mayClick) {
    // The press is copied and erased before any receiver runs, so during these calls IsDown is
    // false for this pointer.
    Press press = presses.at(pointer);
    presses.erase(pointer);
    PointerEvent event = Event(pointer, press, position);
    Object* pressed = press.pressed.Get();
    if (pressed)
        for (auto* receiver : Receivers(*pressed))
            world.Guard("pointer up", nullptr, [&] { receiver->OnPointerUp(event); });
    if (Object* dragger = press.dragger.Get(); dragger && press.dragging)
        for (auto* receiver : Receivers(*dragger))
            if (receiver->Drags()) world.Guard("drag", nullptr, [&] { receiver->OnDragEnd(event); });
    // Tested after the calls above, so an element deactivated by its own OnPointerUp does not
    // click.
    if (!mayClick || press.dragging || !pressed || !pressed->ActiveInHierarchy()) return;
    auto* ui = world.FindSystem<UiSystem>();
    auto hits = ui ? ui->Raycast(position) : std::vector<Object*>{};
    // Letting go over a child of the pressed element still clicks, since the search climbs from
    // the frontmost hit.
    if (hits.empty() || !FirstUp(hits.front(), [&](Object& o) { return &o == pressed; })) return;
    for (auto* receiver : Receivers(*pressed))
        world.Guard("click", nullptr, [&] { receiver->OnPointerClick(event); });
}

void PointerRouter::ReleaseAll() {
    // Release erases from presses, so the pointers are copied out before the loop that lets them
    // go.
    std::vector<std::pair<int, Vec2>> down;
    for (auto& [pointer, press] : presses) down.emplace_back(pointer, press.last);
    for (auto& [pointer, at] : down) Release(pointer, at, false);
}

void PointerRouter::Scroll(Vec2 position, Vec2 notches) {
    auto* ui = world.FindSystem<UiSystem>();
    auto hits = ui ? ui->Raycast(position) : std::vector<Object*>{};
    if (hits.empty()) return;
    // The wheel ignores presses and goes to the nearest scrolling element at or above the
    // frontmost hit.
    Object* target = FirstUp(hits.front(), [](Object& o) {
        for (auto* receiver : Receivers(o))
            if (receiver->Scrolls()) return true;
        return false;
    });
    if (!target) return;
    for (auto* receiver : Receivers(*target))
        if (receiver->Scrolls()) world.Guard("scroll", nullptr, [&] { receiver->OnScroll(notches); });
}

} // namespace ff
