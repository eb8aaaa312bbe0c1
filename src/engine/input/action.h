#pragma once

#include "engine/base/math.h"
#include "engine/input/action_description.h"
#include "engine/input/action_signal.h"
#include "engine/input/binding_source.h"

#include <string>
#include <string_view>
#include <vector>

namespace ff {

class ActionMap;

/// One named action of a map, driven by its bindings.
///
/// A Button action is started and performed when its strongest control is pressed (reaches
/// InputSystem::PressPoint) and cancelled when it is let go. A Value action is performed whenever its value
/// changes to something other than zero (started first, when it was zero) and cancelled when it returns to
/// zero. Of several bindings, the one with the largest magnitude gives the value.
///
/// A disabled action reads zero and fires nothing. Disabling an action that is pressed, or whose value is not
/// zero, cancels it. Enabling one while its controls are held does not press it: a Button waits for the next
/// press, a Value for the next change, unless the action asks for an initial state check, which takes the
/// held state at once (and fires for it).
class Action {
public:
    Action(ActionMap& map, const ActionDescription& description, std::vector<BindingSource> sources);
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;

    const std::string& name() const { return description.name; }
    const std::string& id() const { return description.id; }
    ActionType type() const { return description.type; }
    const std::string& expectedControlType() const { return description.expectedControlType; }
    bool initialStateCheck() const { return description.initialStateCheck; }
    ActionMap& map() const { return owner; }

    void Enable();
    void Disable();
    bool enabled() const { return isEnabled; }

    /// A Button reads (1, 0) while pressed and (0, 0) otherwise; a Value reads its current value.
    Vec2 ReadValue() const;
    bool IsPressed() const;

    ActionSignal started;
    ActionSignal performed;
    ActionSignal cancelled;

    /// Called by the asset when a control changed; re-reads the bindings that use it.
    void OnControlChanged(std::string_view control);

private:
    bool Uses(std::string_view control) const;
    Vec2 ReadBindings() const;
    void Update();
    void UpdateButton(Vec2 reading);
    void UpdateValue(Vec2 reading);

    ActionMap& owner;
    ActionDescription description;
    std::vector<BindingSource> sources;
    bool isEnabled = false;
    bool pressed = false;           // a Button between performed and cancelled
    bool waitingForRelease = false; // a Button enabled while held
    Vec2 value{0, 0};               // a Value's last reading
};

} // namespace ff
