#pragma once

#include "engine/base/math.h"

#include <map>
#include <string>
#include <string_view>

union SDL_Event;

namespace ff {

class InputSystem;

/// Turns SDL's keyboard, mouse, touch, game controller and window events into control events and device
/// changes for an InputSystem.
///
/// Keys are named after what they are (`<Keyboard>/a`, `/7`, `/space`, `/enter`, `/upArrow`, `/leftShift`),
/// controller buttons after where they sit (`<Gamepad>/buttonSouth` is A); sticks read y up. Losing the
/// window's focus releases everything held. Controllers already plugged in when this is made are opened at
/// once; their later "added" notices from SDL are then ignored.
class SdlInput {
public:
    static constexpr int KeyboardId = 1;
    static constexpr int MouseId = 2;
    static constexpr int TouchscreenId = 3;

    /// Starts SDL's game controller support (counted: SDL stops it when the last user is gone), announces the
    /// keyboard and mouse and opens the controllers already plugged in.
    explicit SdlInput(InputSystem& input);
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    /// Translates one event; returns false for events that are not input.
    bool HandleEvent(const SDL_Event& event);

    // A gamepad made in software, for tests and scripted runs. It needs SDL's joystick support started (by an
    // SdlInput, for one) and reaches SDL's queue as a real game controller would.

    /// Plugs a pad in; returns its handle, or -1 when SDL refused. From then on controllers are heard also
    /// while no window has focus.
    static int AttachVirtualGamepad();
    static void DetachVirtualGamepad(int pad);
    /// `button` is a control name as in the paths: "buttonSouth", "start", "leftShoulder", "dpadUp"...
    static bool SetVirtualButton(int pad, std::string_view button, bool down);
    /// `stick` is "leftStick" or "rightStick"; each axis -1..1, y up.
    static bool SetVirtualStick(int pad, std::string_view stick, Vec2 value);
    /// `trigger` is "leftTrigger" or "rightTrigger"; 0..1.
    static bool SetVirtualTrigger(int pad, std::string_view trigger, float value);

    // A keyboard, fingers, a mouse and a window's comings and goings made in software, for random play.
    // Each is pushed onto SDL's queue, so the next App::PumpEvents() handles it as it would a real one.

    /// `key` is named as in the paths: "d", "7", "space", "leftArrow"; false for a name no key has.
    static bool PushKey(std::string_view key, bool down);
    enum class FingerPhase { Down, Move, Up };
    /// `at` is where on the screen, 0..1 from the top-left corner.
    static void PushFinger(int finger, FingerPhase phase, Vec2 at);
    /// The left button at `at`, in window points.
    static void PushMouseButton(bool down, Vec2 at);
    enum class WindowChange { FocusLost, FocusGained, Minimized, Restored, Background, Foreground };
    static void PushWindowChange(WindowChange change);

private:
    struct Pad {
        int deviceId;
        std::string name;
        Vec2 leftStick{0, 0}; // y down, as SDL reports it
        Vec2 rightStick{0, 0};
    };

    void OpenPadsPluggedIn();
    void OpenPad(int deviceIndex);
    void OnKey(const SDL_Event& event);
    void OnMouseButton(const SDL_Event& event);
    void OnFinger(const SDL_Event& event);
    void OnControllerAdded(const SDL_Event& event);
    void OnControllerRemoved(const SDL_Event& event);
    void OnControllerButton(const SDL_Event& event);
    void OnControllerAxis(const SDL_Event& event);
    void OnWindow(const SDL_Event& event);
    void Send(int deviceId, std::string control, Vec2 value);

    InputSystem& input;
    std::map<int, Pad> pads; // by SDL joystick instance id
    int nextDeviceId = TouchscreenId + 1;
    int fingersDown = 0;
    bool touchscreenKnown = false;
    bool controllersStarted = false;
};

} // namespace ff
