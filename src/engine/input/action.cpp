/*
 * Turns control readings into started, performed and cancelled notifications for one action. A
 * control change reaches OnControlChanged, which re-reads the bindings through Update and hands
 * the strongest reading to the Button or the Value path. Both paths store the new state before
 * firing, because a handler may read, disable or re-enable the action from inside the
 * notification. The input system is looked up through the owning map and its asset at each read,
 * so the action keeps no pointer to it.
 */
#include "engine/input/action.h"

#include "engine/input/action_asset.h"
#include "engine/input/action_map.h"
#include "engine/input/input_system.h"

#include <algorithm>

namespace ff {

Action::Action(ActionMap& map, const ActionDescription& actionDescription,
               std::vector<BindingSource> bindingSources)
    : owner(map), description(actionDescription), sources(std::move(bindingSources)) {}

void Action::Enable() {
    // Repeated calls do nothing, so a held Button is not put back into waiting and no notification
    // repeats.
    if (isEnabled) return;
    isEnabled = true;
    if (description.initialStateCheck) {
        Update();
    } else if (description.type == ActionType::Button) {
        // A Button held at this moment ignores readings until one falls below PressPoint; that
        // reading only ends the wait, and the next press fires.
        waitingForRelease = Length(ReadBindings()) >= InputSystem::PressPoint;
    }
}

void Action::Disable() {
    if (!isEnabled) return;
    // Taken before the reset below, which would otherwise hide that a cancellation is due.
    bool wasActive = pressed || value != Vec2(0, 0);
    isEnabled = false;
    pressed = false;
    waitingForRelease = false;
    value = {0, 0};
    // Fired last, so a handler already sees a disabled action that reads zero, and a nested
    // Disable returns at once.
    if (wasActive) cancelled.Fire(*this);
}

Vec2 Action::ReadValue() const {
    if (!isEnabled) return {0, 0};
    if (description.type == ActionType::Button) return pressed ? Vec2(1, 0) : Vec2(0, 0);
    return value;
}

bool Action::IsPressed() const {
    if (description.type == ActionType::Button) return isEnabled && pressed;
    return Length(ReadValue()) >= InputSystem::PressPoint;
}

void Action::OnControlChanged(std::string_view control) {
    if (isEnabled && Uses(control)) Update();
}

bool Action::Uses(std::string_view control) const {
    return std::any_of(sources.begin(), sources.end(),
                       [&](const BindingSource& source) { return source.Uses(control); });
}

Vec2 Action::ReadBindings() const {
    const InputSystem* input = owner.asset().input();
    // A detached asset has no input system, so its bindings read as zero.
    if (!input) return {0, 0};
    Vec2 strongest = {0, 0};
    for (const BindingSource& source : sources) {
        Vec2 reading = source.Read(*input);
        // The strict comparison keeps the earlier binding on a tie. Readings are not added up:
        // (0.6, 0) and (0, 0.8) give (0, 0.8).
        if (Length(reading) > Length(strongest)) strongest = reading;
    }
    return strongest;
}

void Action::Update() {
    Vec2 reading = ReadBindings();
    if (description.type == ActionType::Button)
        UpdateButton(reading);
    else
        UpdateValue(reading);
}

void Action::UpdateButton(Vec2 reading) {
    bool down = Length(reading) >= InputSystem::PressPoint;
    if (waitingForRelease) {
        waitingForRelease = down;
        return;
    }
    // Readings that stay on the same side of PressPoint are dropped here, so a trigger wobbling
    // while held does not fire again.
    if (down == pressed) return;
    pressed = down;
    if (!down) {
        cancelled.Fire(*this);
        return;
    }
    started.Fire(*this);
    // A started handler may have disabled the action, which cancelled it already.
    if (isEnabled && pressed) performed.Fire(*this);
}

void Action::UpdateValue(Vec2 reading) {
    // Going from (0, 0) to (0.5, 0) fires started and performed, on to (1, 0) only performed, and
    // back to (0, 0) only cancelled.
    if (reading == value) return;
    bool wasZero = value == Vec2(0, 0);
    value = reading;
    if (reading == Vec2(0, 0)) {
        cancelled.Fire(*this);
        return;
    }
    if (wasZero) started.Fire(*this);
    // A started handler may have disabled the action or caused a nested update; the stored value
    // then differs from this reading, and performing it would report an outdated state.
    if (isEnabled && value == reading) performed.Fire(*this);
}

} // namespace ff
