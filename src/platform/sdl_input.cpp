/*
 * Turns SDL events into ControlEvent and DeviceChange entries on an InputSystem, and makes
 * artificial SDL input for scripted play. HandleEvent picks a handler by event type; the handler
 * builds a control path such as "<Keyboard>/a", and Send queues it with a two-part value whose
 * second part is 0 for plain buttons. Controllers are kept in a map keyed by SDL instance id, and
 * events from a pad that is not in the map are dropped. The static functions go the other way:
 * they push events or move a virtual joystick, and the results come back through SDL's queue to
 * HandleEvent like real input.
 */
#include "platform/sdl_input.h"

#include "engine/base/log.h"
#include "engine/input/input_system.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace ff {

namespace {

constexpr float AxisRange = 32767.0f; // SDL's axes run -32768..32767, its triggers 0..32767
// Matches SDL's controller axis numbering, so an SDL_CONTROLLER_AXIS value can be used directly as
// a virtual joystick's axis number.
constexpr int VirtualAxes = SDL_CONTROLLER_AXIS_MAX;
// SDL numbers these buttons from 0 (A) to 14 (d-pad right), hence 15. A smaller count would cut
// off the d-pad.
constexpr int VirtualButtons = 15;       // A to the d-pad's right, the buttons every mapping knows
constexpr Sint16 TriggerAtRest = -32768; // a virtual trigger's full axis range maps onto 0..1
constexpr std::string_view Gamepad = "<Gamepad>/";

// One row pairing a physical key with the last part of its control path.
struct NamedKey {
    SDL_Scancode scancode;
    std::string_view name;
};

// Searched in both directions, by KeyName and ScancodeOf, and the first match wins, so a scancode
// or name must not appear twice. Letters and digits are computed instead and need no row here.
constexpr NamedKey NamedKeys[] = {
    {SDL_SCANCODE_SPACE, "space"},      {SDL_SCANCODE_ESCAPE, "escape"},
    {SDL_SCANCODE_RETURN, "enter"},     {SDL_SCANCODE_KP_ENTER, "numpadEnter"},
    {SDL_SCANCODE_TAB, "tab"},          {SDL_SCANCODE_BACKSPACE, "backspace"},
    {SDL_SCANCODE_UP, "upArrow"},       {SDL_SCANCODE_DOWN, "downArrow"},
    {SDL_SCANCODE_LEFT, "leftArrow"},   {SDL_SCANCODE_RIGHT, "rightArrow"},
    {SDL_SCANCODE_LSHIFT, "leftShift"}, {SDL_SCANCODE_RSHIFT, "rightShift"},
    {SDL_SCANCODE_LCTRL, "leftCtrl"},   {SDL_SCANCODE_RCTRL, "rightCtrl"},
    {SDL_SCANCODE_LALT, "leftAlt"},     {SDL_SCANCODE_RALT, "rightAlt"},
    {SDL_SCANCODE_MINUS, "minus"},      {SDL_SCANCODE_EQUALS, "equals"},
    {SDL_SCANCODE_COMMA, "comma"},      {SDL_SCANCODE_PERIOD, "period"},
    {SDL_SCANCODE_SLASH, "slash"},      {SDL_SCANCODE_SEMICOLON, "semicolon"},
};

// One row pairing a controller button with the last part of its control path.
struct NamedButton {
    SDL_GameControllerButton button;
    std::string_view name;
};

// Read by ButtonName for incoming events and by ButtonCalled for virtual pads, so one edit changes
// both. The guide button has no row, so pressing it sends nothing.
constexpr NamedButton NamedButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, "buttonSouth"},
    {SDL_CONTROLLER_BUTTON_B, "buttonEast"},
    {SDL_CONTROLLER_BUTTON_X, "buttonWest"},
    {SDL_CONTROLLER_BUTTON_Y, "buttonNorth"},
    {SDL_CONTROLLER_BUTTON_BACK, "select"},
    {SDL_CONTROLLER_BUTTON_START, "start"},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, "leftStickPress"},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, "rightStickPress"},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "leftShoulder"},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "rightShoulder"},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, "dpad/up"},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "dpad/down"},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "dpad/left"},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "dpad/right"},
};

// Scancodes name a key's position rather than the character it types, so the paths do not change
// with the keyboard layout. SDL_SCANCODE_D is 3 past SDL_SCANCODE_A and gives "d".
std::optional<std::string> KeyName(SDL_Scancode scancode) {
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
        return std::string(1, static_cast<char>('a' + (scancode - SDL_SCANCODE_A)));
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
        return std::string(1, static_cast<char>('1' + (scancode - SDL_SCANCODE_1)));
    // SDL places 0 after 9, not before 1, so it falls outside the range above and needs its own
    // line.
    if (scancode == SDL_SCANCODE_0) return "0";
    for (const NamedKey& key : NamedKeys)
        if (key.scancode == scancode) return std::string(key.name);
    return std::nullopt;
}

// The inverse of KeyName: it must accept exactly the names KeyName gives out, or a pushed key
// would come back under another path. Matching is case-sensitive, so "A" finds nothing.
std::optional<SDL_Scancode> ScancodeOf(std::string_view name) {
    if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z')
        return static_cast<SDL_Scancode>(SDL_SCANCODE_A + (name[0] - 'a'));
    if (name.size() == 1 && name[0] >= '1' && name[0] <= '9')
        return static_cast<SDL_Scancode>(SDL_SCANCODE_1 + (name[0] - '1'));
    if (name == "0") return SDL_SCANCODE_0;
    for (const NamedKey& key : NamedKeys)
        if (key.name == name) return key.scancode;
    return std::nullopt;
}

// SDL copies the event into its queue, so callers can pass a local variable.
void Push(SDL_Event& event) {
    event.common.timestamp = SDL_GetTicks();
    SDL_PushEvent(&event);
}

// An empty result means the button has no path, and OnControllerButton then sends nothing.
std::optional<std::string_view> ButtonName(Uint8 button) {
    for (const NamedButton& named : NamedButtons)
        if (named.button == button) return named.name;
    return std::nullopt;
}

std::optional<SDL_GameControllerButton> ButtonCalled(std::string_view name) {
    for (const NamedButton& named : NamedButtons)
        if (named.name == name) return named.button;
    return std::nullopt;
}

// The clamp matters at one end only: -32768 / 32767 is slightly below -1 and is brought back to
// -1.
float AxisValue(Sint16 value) { return std::clamp(value / AxisRange, -1.0f, 1.0f); }
// Rounds to the nearest step, and clamps first so that the cast cannot overflow. -1 becomes
// -32767, so the lowest raw value, -32768, is not produced here.
Sint16 AxisFrom(float value) {
    return static_cast<Sint16>(std::lround(std::clamp(value, -1.0f, 1.0f) * AxisRange));
}

/// The d-pad's direction for one of its buttons, y up.
Vec2 DpadDirection(Uint8 button) {
    // The zero vector doubles as the answer "not a d-pad button", which OnControllerButton relies
    // on to choose its branch.
    switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return {0, 1};
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return {0, -1};
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return {-1, 0};
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return {1, 0};
    default:
        return {0, 0};
    }
}

/// The d-pad as one two-axis control, from the buttons held now; opposite directions cancel, as on a stick.
Vec2 DpadValue(SDL_JoystickID instanceId) {
    // The result is null if the controller is no longer open; the loop then adds nothing and the
    // d-pad reads as centred.
    SDL_GameController* controller = SDL_GameControllerFromInstanceID(instanceId);
    Vec2 value = {0, 0};
    // Sums the held directions: up and right give (1, 1), left and right give (0, 0). The diagonal
    // is not scaled to length 1.
    for (Uint8 button : {SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_CONTROLLER_BUTTON_DPAD_DOWN,
                         SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_BUTTON_DPAD_RIGHT})
        if (controller &&
            SDL_GameControllerGetButton(controller, static_cast<SDL_GameControllerButton>(button)))
            value += DpadDirection(button);
    return value;
}

// Device indices shift as joysticks come and go while instance ids stay with a device, so the
// index is looked up when needed rather than stored. Returns -1 when the device is gone.
int DeviceIndexOf(int instanceId) {
    for (int index = 0; index < SDL_NumJoysticks(); ++index)
        if (SDL_JoystickGetDeviceInstanceID(index) == instanceId) return index;
    return -1;
}

} // namespace

SdlInput::SdlInput(InputSystem& inputSystem) : input(inputSystem) {
    // The result is kept because the destructor may only give back a start that succeeded. On
    // failure the keyboard and mouse are still announced below.
    controllersStarted = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!controllersStarted) log::Warning("Game controllers are not available: {}", SDL_GetError());
    input.Queue(DeviceChange{{KeyboardId, DeviceKind::Keyboard, "Keyboard"}, true});
    input.Queue(DeviceChange{{MouseId, DeviceKind::Mouse, "Mouse"}, true});
    OpenPadsPluggedIn();
}

SdlInput::~SdlInput() {
    // Controllers are closed before the subsystem is shut down, while SDL can still look them up
    // by instance id.
    for (const auto& entry : pads) SDL_GameControllerClose(SDL_GameControllerFromInstanceID(entry.first));
    if (controllersStarted) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// True means the event type belongs to input, even if the handler sent nothing, as for a key
// repeat. Finger motion is not translated and takes the default branch.
bool SdlInput::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        OnKey(event);
        return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        OnMouseButton(event);
        return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
        OnFinger(event);
        return true;
    case SDL_CONTROLLERDEVICEADDED:
        OnControllerAdded(event);
        return true;
    case SDL_CONTROLLERDEVICEREMOVED:
        OnControllerRemoved(event);
        return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        OnControllerButton(event);
        return true;
    case SDL_CONTROLLERAXISMOTION:
        OnControllerAxis(event);
        return true;
    case SDL_WINDOWEVENT:
        OnWindow(event);
        return false; // the window code wants these as well
    default:
        return false;
    }
}

void SdlInput::OpenPadsPluggedIn() {
    // Joysticks that SDL has no controller mapping for are passed over, since their buttons and
    // axes have no known places.
    for (int index = 0; index < SDL_NumJoysticks(); ++index)
        if (SDL_IsGameController(index)) OpenPad(index);
}

void SdlInput::OpenPad(int deviceIndex) {
    int instanceId = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // SDL also posts an "added" event for a pad that was present at the start; the map lookup
    // keeps it from being opened and announced a second time. A negative id means the index is no
    // longer valid.
    if (instanceId < 0 || pads.contains(instanceId)) return;
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        log::Warning("Could not open game controller {}: {}", deviceIndex, SDL_GetError());
        return;
    }
    // SDL may have no name for a controller and return null, which a std::string must not be built
    // from.
    const char* name = SDL_GameControllerName(controller);
    // Ids continue after the three fixed ones, so the first pad is 4. They are not reused: a pad
    // that is unplugged and plugged in again is announced under a new id.
    Pad pad{nextDeviceId++, name ? name : "Game controller"};
    // Must come before the emplace, which moves pad and its name away.
    input.Queue(DeviceChange{{pad.deviceId, DeviceKind::Gamepad, pad.name}, true});
    pads.emplace(instanceId, std::move(pad));
}

void SdlInput::OnKey(const SDL_Event& event) {
    // A held key makes SDL repeat the key-down event; only the first one is a change of state.
    if (event.key.repeat) return;
    if (auto name = KeyName(event.key.keysym.scancode))
        Send(KeyboardId, "<Keyboard>/" + *name, {event.type == SDL_KEYDOWN ? 1.0f : 0.0f, 0});
}

void SdlInput::OnMouseButton(const SDL_Event& event) {
    // SDL can also report a touch as a mouse click. Without this test one tap would press both the
    // touchscreen and the mouse.
    if (event.button.which == SDL_TOUCH_MOUSEID) return; // a finger, already counted as one
    std::string_view name;
    switch (event.button.button) {
    case SDL_BUTTON_LEFT:
        name = "leftButton";
        break;
    case SDL_BUTTON_RIGHT:
        name = "rightButton";
        break;
    case SDL_BUTTON_MIDDLE:
        name = "middleButton";
        break;
    default:
        return;
    }
    Send(MouseId, "<Mouse>/" + std::string(name), {event.type == SDL_MOUSEBUTTONDOWN ? 1.0f : 0.0f, 0});
}

void SdlInput::OnFinger(const SDL_Event& event) {
    if (!touchscreenKnown) {
        // The touchscreen is announced at its first touch, ahead of that touch's own press event,
        // so that its id is known when the press arrives.
        touchscreenKnown = true;
        input.Queue(DeviceChange{{TouchscreenId, DeviceKind::Touchscreen, "Touchscreen"}, true});
    }
    // The screen counts as pressed while any finger is on it.
    int before = fingersDown;
    // The floor at 0 covers fingers still down when OnWindow reset the count: their later "up"
    // events would otherwise take it below zero, and the next touch would not count as a press.
    fingersDown = std::max(0, fingersDown + (event.type == SDL_FINGERDOWN ? 1 : -1));
    // Sends only when the count moves between zero and non-zero. For 0, 1, 2, 1, 0 fingers it
    // sends one press at the first step and one release at the last.
    if ((before == 0) != (fingersDown == 0))
        Send(TouchscreenId, "<Touchscreen>/Press", {fingersDown > 0 ? 1.0f : 0.0f, 0});
}

// In an "added" event `which` is a device index, whereas in a "removed" event it is an instance
// id; the two must not be mixed up.
void SdlInput::OnControllerAdded(const SDL_Event& event) { OpenPad(event.cdevice.which); }

void SdlInput::OnControllerRemoved(const SDL_Event& event) {
    auto found = pads.find(event.cdevice.which);
    if (found == pads.end()) return;
    SDL_GameControllerClose(SDL_GameControllerFromInstanceID(found->first));
    // Queued before the erase, because it reads the id and name from the entry.
    input.Queue(DeviceChange{{found->second.deviceId, DeviceKind::Gamepad, found->second.name}, false});
    pads.erase(found);
}

void SdlInput::OnControllerButton(const SDL_Event& event) {
    auto found = pads.find(event.cbutton.which);
    if (found == pads.end()) return;
    Pad& pad = found->second;
    bool down = event.cbutton.state == SDL_PRESSED;
    // The d-pad is sent as a single control with both axes. Its value comes from the buttons'
    // current state, so releasing up while right is held sends (1, 0) rather than zero.
    if (DpadDirection(event.cbutton.button) != Vec2(0, 0)) {
        Send(pad.deviceId, std::string(Gamepad) + "dpad", DpadValue(event.cbutton.which));
    } else if (auto name = ButtonName(event.cbutton.button)) {
        Send(pad.deviceId, std::string(Gamepad) + std::string(*name), {down ? 1.0f : 0.0f, 0});
    }
}

void SdlInput::OnControllerAxis(const SDL_Event& event) {
    auto found = pads.find(event.caxis.which);
    if (found == pads.end()) return;
    Pad& pad = found->second;
    // SDL reports one axis per event, so each stick's last x and y are kept in the Pad and sent
    // together. Without that, moving y would reset x to zero.
    float value = AxisValue(event.caxis.value);
    switch (event.caxis.axis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
        pad.leftStick.x = value;
        break;
    case SDL_CONTROLLER_AXIS_LEFTY:
        pad.leftStick.y = value;
        break;
    case SDL_CONTROLLER_AXIS_RIGHTX:
        pad.rightStick.x = value;
        break;
    case SDL_CONTROLLER_AXIS_RIGHTY:
        pad.rightStick.y = value;
        break;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
        // Triggers are independent one-axis controls, so they are sent at once and leave the stick
        // code below.
        Send(pad.deviceId, "<Gamepad>/leftTrigger", {value, 0});
        return;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
        Send(pad.deviceId, "<Gamepad>/rightTrigger", {value, 0});
        return;
    default:
        return;
    }
    bool left =
        event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX || event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY;
    Vec2 stick = left ? pad.leftStick : pad.rightStick;
    // The stored y grows downwards as SDL gives it and is flipped only here: a stick pushed fully
    // up is stored as -1 and sent as 1.
    Send(pad.deviceId, left ? "<Gamepad>/leftStick" : "<Gamepad>/rightStick", {stick.x, -stick.y});
}

void SdlInput::OnWindow(const SDL_Event& event) {
    if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return;
    // Cleared together with the release, so that the next touch goes from 0 to 1 and is sent as a
    // new press.
    fingersDown = 0;
    input.ReleaseAll();
}

// The single way out for control values; device arrivals and removals are queued directly by the
// handlers.
void SdlInput::Send(int deviceId, std::string control, Vec2 value) {
    input.Queue(ControlEvent{deviceId, std::move(control), value});
}

// --- Keys, fingers, a mouse and a window made in software ---

bool SdlInput::PushKey(std::string_view key, bool down) {
    auto scancode = ScancodeOf(key);
    if (!scancode) return false;
    // Zeroed so that `repeat` is 0; OnKey drops events that have it set.
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = *scancode;
    // OnKey reads the scancode only; the key symbol is filled in for other readers of the event.
    event.key.keysym.sym = SDL_GetKeyFromScancode(*scancode);
    Push(event);
    return true;
}

void SdlInput::PushFinger(int finger, FingerPhase phase, Vec2 at) {
    // OnFinger counts touches without looking at finger ids, so each Down needs its Up, or the
    // screen stays pressed until the window loses focus.
    SDL_Event event{};
    event.type = phase == FingerPhase::Down ? SDL_FINGERDOWN
                 : phase == FingerPhase::Up ? SDL_FINGERUP
                                            : SDL_FINGERMOTION;
    event.tfinger.touchId = 1;
    event.tfinger.fingerId = finger;
    event.tfinger.x = at.x;
    event.tfinger.y = at.y;
    event.tfinger.pressure = 1;
    Push(event);
}

void SdlInput::PushMouseButton(bool down, Vec2 at) {
    // Zeroing leaves `which` at 0, which is not SDL_TOUCH_MOUSEID, so OnMouseButton accepts the
    // click.
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    // The cast drops the fraction: 10.9 becomes 10.
    event.button.x = static_cast<int>(at.x);
    event.button.y = static_cast<int>(at.y);
    Push(event);
}

void SdlInput::PushWindowChange(WindowChange change) {
    SDL_Event event{};
    // Window changes share one SDL event type and differ in a sub-code, which this fills in. The
    // two app lifecycle changes below are event types of their own and skip it.
    auto window = [&](Uint8 what) {
        event.type = SDL_WINDOWEVENT;
        event.window.event = what;
    };
    switch (change) {
    case WindowChange::FocusLost:
        window(SDL_WINDOWEVENT_FOCUS_LOST);
        break;
    case WindowChange::FocusGained:
        window(SDL_WINDOWEVENT_FOCUS_GAINED);
        break;
    case WindowChange::Minimized:
        window(SDL_WINDOWEVENT_MINIMIZED);
        break;
    case WindowChange::Restored:
        window(SDL_WINDOWEVENT_RESTORED);
        break;
    case WindowChange::Background:
        event.type = SDL_APP_WILLENTERBACKGROUND;
        break;
    case WindowChange::Foreground:
        event.type = SDL_APP_WILLENTERFOREGROUND;
        break;
    }
    Push(event);
}

// --- Virtual gamepads ---

int SdlInput::AttachVirtualGamepad() {
    // SDL drops controller events while it has windows but none with focus, and a scripted run's offscreen
    // window never gets focus.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    // Gives a device index, which may shift later; the handle returned at the end is the instance
    // id, which does not.
    int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, VirtualAxes, VirtualButtons, 0);
    if (index < 0) return -1;
    // Kept open so that its buttons and axes can be set; closed again when it is detached.
    SDL_Joystick* joystick = SDL_JoystickOpen(index);
    if (!joystick) {
        // The pad is already plugged in at this point, so it is taken out again rather than left
        // behind without a handle.
        SDL_JoystickDetachVirtual(index);
        return -1;
    }
    // An untouched axis reads 0, the middle of its range, which would count as a half-pulled
    // trigger. Both are therefore moved to the lowest value first.
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERLEFT, TriggerAtRest);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, TriggerAtRest);
    return SDL_JoystickInstanceID(joystick);
}

void SdlInput::DetachVirtualGamepad(int pad) {
    // Gives back the reference taken by AttachVirtualGamepad. An SdlInput that opened the same pad
    // holds its own and drops it on the "removed" event.
    if (SDL_Joystick* joystick = SDL_JoystickFromInstanceID(pad)) SDL_JoystickClose(joystick);
    int index = DeviceIndexOf(pad);
    if (index >= 0) SDL_JoystickDetachVirtual(index);
}

bool SdlInput::SetVirtualButton(int pad, std::string_view button, bool down) {
    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(pad);
    auto which = ButtonCalled(button);
    if (!joystick || !which) return false;
    // The SDL controller button value serves directly as the joystick's button number, which works
    // because VirtualButtons covers the named ones.
    return SDL_JoystickSetVirtualButton(joystick, *which, down ? SDL_PRESSED : SDL_RELEASED) == 0;
}

bool SdlInput::SetVirtualStick(int pad, std::string_view stick, Vec2 value) {
    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(pad);
    if (!joystick || (stick != "leftStick" && stick != "rightStick")) return false;
    int xAxis = stick == "leftStick" ? SDL_CONTROLLER_AXIS_LEFTX : SDL_CONTROLLER_AXIS_RIGHTX;
    // SDL numbers each stick's y axis right after its x axis, hence xAxis + 1. The y is negated
    // because SDL's grows downwards; OnControllerAxis flips it back. If setting x fails, y is left
    // alone.
    return SDL_JoystickSetVirtualAxis(joystick, xAxis, AxisFrom(value.x)) == 0 &&
           SDL_JoystickSetVirtualAxis(joystick, xAxis + 1, AxisFrom(-value.y)) == 0;
}

bool SdlInput::SetVirtualTrigger(int pad, std::string_view trigger, float value) {
    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(pad);
    if (!joystick || (trigger != "leftTrigger" && trigger != "rightTrigger")) return false;
    int axis = trigger == "leftTrigger" ? SDL_CONTROLLER_AXIS_TRIGGERLEFT : SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
    // The whole axis, from its lowest value up, covers the trigger's travel.
    auto raw = static_cast<Sint16>(std::lround(TriggerAtRest + Clamp01(value) * 65535.0f));
    // Examples of the scaling above: 0 gives -32768, 1 gives 32767, and 0.5 gives -0.5, which
    // rounds to -1.
    return SDL_JoystickSetVirtualAxis(joystick, axis, raw) == 0;
}

} // namespace ff
