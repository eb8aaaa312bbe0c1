#pragma once

#include "engine/base/math.h"

#include <string>

namespace ff {

enum class DeviceKind { Keyboard, Mouse, Touchscreen, Gamepad };

struct Device {
    int id = 0;
    DeviceKind kind = DeviceKind::Keyboard;
    std::string displayName;
};

/// One control of one device taking a new value.
///
/// `control` is a path: the device layout in angle brackets, then the control, e.g. `<Keyboard>/space`,
/// `<Mouse>/leftButton`, `<Touchscreen>/Press`, `<Gamepad>/buttonSouth`, `<Gamepad>/leftStick`.
/// Buttons, keys and triggers carry their value in x (0..1); sticks carry (x, y) with y up, each -1..1.
struct ControlEvent {
    int deviceId = 0;
    std::string control;
    Vec2 value{0, 0};
};

/// A device plugged in (`added`) or out.
struct DeviceChange {
    Device device;
    bool added = true;
};

} // namespace ff
