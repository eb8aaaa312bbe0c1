/*
 * Drives SdlInput with SDL events and checks what comes out of the InputSystem behind it. Pad
 * tests change a virtual gamepad and let Frame poll SDL's queue; key, mouse, finger and focus
 * tests build events by hand and pass them straight to HandleEvent. Either way nothing is checked
 * until Dispatch has run, since that is the step that brings queued input to actions and
 * callbacks. The fixture owns the InputSystem and keeps SDL's controller support open around each
 * test.
 */
#include "engine/input/input_system.h"
#include "game/player/PlayerControls.h"
#include "platform/sdl_input.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace ff;

namespace {

// The fixture's InputSystem outlives the SdlInput and PlayerControls that a test makes as locals,
// which both refer to it. `pads` lists the pads still attached, so that TearDown can detach
// whatever a test leaves behind.
class SdlInputTest : public ::testing::Test {
protected:
    InputSystem input;
    std::vector<std::string> deviceLog;
    std::vector<int> pads;

    void SetUp() override {
        // Keeps SDL's joystick support up across the SdlInput made by each test, so a pad can exist before
        // it.
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
        // SDL's queue belongs to the whole process, so events left by an earlier test would
        // otherwise reach the first Frame of this one.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        input.SubscribeDeviceChange([this](const Device& device, bool added) {
            // Other kinds of device are left out, so a test can compare the whole log with pad
            // names alone.
            if (device.kind == DeviceKind::Gamepad)
                deviceLog.push_back((added ? "+" : "-") + device.displayName);
        });
    }

    void TearDown() override {
        // Pads go first, while the joystick support they are attached to is still up.
        for (int pad : pads) SdlInput::DetachVirtualGamepad(pad);
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }

    int PlugPad() {
        int pad = SdlInput::AttachVirtualGamepad();
        EXPECT_GE(pad, 0) << SDL_GetError();
        pads.push_back(pad);
        return pad;
    }

    void UnplugPad(int pad) {
        SdlInput::DetachVirtualGamepad(pad);
        // Forgetting the pad keeps TearDown from detaching the same index a second time.
        std::erase(pads, pad);
    }

    /// What a frame does: SDL's queue into the input system, then the callbacks.
    void Frame(SdlInput& sdl) {
        // SDL_PollEvent also updates the joysticks, so a virtual button or stick set before Frame
        // turns into events within this loop.
        SDL_Event event;
        while (SDL_PollEvent(&event)) sdl.HandleEvent(event);
        input.Dispatch();
    }

    // Index 0 is the test's pad as long as no other joystick is attached. The name has to be read
    // before unplugging, as it can't be looked up afterwards.
    static std::string PadName() { return SDL_JoystickNameForIndex(0); }
};

// Only the scancode is filled in and the key symbol stays 0, so a key has to be recognised by its
// scancode.
SDL_Event KeyEvent(SDL_Scancode scancode, bool down, bool repeat = false) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.keysym.scancode = scancode;
    event.key.repeat = repeat;
    return event;
}

// A `which` of SDL_TOUCH_MOUSEID marks a click that SDL makes up from a touch.
SDL_Event MouseEvent(bool down, Uint32 which = 0) {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.which = which;
    return event;
}

// Every finger made here has id 0, so a test with several fingers relies on downs and ups being
// counted.
SDL_Event FingerEvent(bool down) {
    SDL_Event event{};
    event.type = down ? SDL_FINGERDOWN : SDL_FINGERUP;
    return event;
}

// SDL carries stick positions as 16-bit integers, so 0.5 comes back very slightly off and can't be
// compared exactly.
void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

} // namespace

TEST_F(SdlInputTest, PadPluggedInBeforeStartIsAnnouncedOnceAndPlays) {
    int pad = PlugPad();
    std::string name = PadName();
    SdlInput sdl(input);
    PlayerControls controls(input);
    controls.Enable();
    int jumps = 0;
    controls.Player.Jump.performed.Add([&](Action&) { ++jumps; });
    Frame(sdl);
    // One entry exactly: a pad that is there at the start must not be announced again by events
    // waiting in the queue.
    EXPECT_EQ(deviceLog, (std::vector<std::string>{"+" + name}));
    ASSERT_EQ(input.Devices().size(), 3u) << "keyboard, mouse and the pad";
    EXPECT_EQ(input.Devices().back().kind, DeviceKind::Gamepad);

    ASSERT_TRUE(SdlInput::SetVirtualButton(pad, "buttonSouth", true));
    Frame(sdl);
    EXPECT_EQ(jumps, 1);
    // The same press reaches both action maps, Player and UI.
    EXPECT_TRUE(controls.UI.Advance.IsPressed());

    struct Case {
        Vec2 stick;
        Vec2 move;
    };
    // Half a push must come through unscaled and with its signs kept, while a push of 0.05 must
    // read as no movement.
    const Case cases[] = {
        {{-1, 0}, {-1, 0}}, {{0, 1}, {0, 1}}, {{0.5f, -0.5f}, {0.5f, -0.5f}}, {{0.05f, 0}, {0, 0}}};
    for (const Case& test : cases) {
        ASSERT_TRUE(SdlInput::SetVirtualStick(pad, "leftStick", test.stick));
        Frame(sdl);
        ExpectNear(controls.Player.Move.ReadValue(), test.move);
    }

    // The stick is pushed before the trigger is touched, so the zero read next shows that the
    // stick alone doesn't make Sprint move.
    SdlInput::SetVirtualStick(pad, "leftStick", {0.8f, 0});
    Frame(sdl);
    EXPECT_EQ(controls.Player.Sprint.ReadValue(), Vec2(0, 0)) << "the trigger rests at zero";
    ASSERT_TRUE(SdlInput::SetVirtualTrigger(pad, "rightTrigger", 1));
    Frame(sdl);
    ExpectNear(controls.Player.Sprint.ReadValue(), {0.8f, 0});
    SdlInput::SetVirtualTrigger(pad, "rightTrigger", 0);
    Frame(sdl);
    EXPECT_EQ(controls.Player.Sprint.ReadValue(), Vec2(0, 0));
}

TEST_F(SdlInputTest, PadPluggedInLaterIsAnnouncedAndUnpluggingReleasesIt) {
    SdlInput sdl(input);
    PlayerControls controls(input);
    controls.Enable();
    std::vector<std::string> jump;
    controls.Player.Jump.performed.Add([&](Action&) { jump.push_back("performed"); });
    controls.Player.Jump.cancelled.Add([&](Action&) { jump.push_back("cancelled"); });
    Frame(sdl);
    EXPECT_TRUE(deviceLog.empty());

    int pad = PlugPad();
    std::string name = PadName();
    Frame(sdl);
    EXPECT_EQ(deviceLog, (std::vector<std::string>{"+" + name}));
    SdlInput::SetVirtualButton(pad, "buttonSouth", true);
    Frame(sdl);
    // The button is still held here and no release is ever sent, so the "cancelled" below can only
    // come from the pad going away.
    UnplugPad(pad);
    Frame(sdl);
    EXPECT_EQ(deviceLog, (std::vector<std::string>{"+" + name, "-" + name}));
    EXPECT_EQ(jump, (std::vector<std::string>{"performed", "cancelled"}));
    // Keyboard and mouse remain.
    EXPECT_EQ(input.Devices().size(), 2u);
}

TEST_F(SdlInputTest, KeysAreNamedByWhatTheyAre) {
    SdlInput sdl(input);
    struct Case {
        SDL_Scancode scancode;
        std::string control;
    };
    // The digits include 0 because SDL numbers its scancode after that of 9, so its name can't be
    // worked out by counting up from 0.
    const Case cases[] = {
        {SDL_SCANCODE_A, "<Keyboard>/a"},
        {SDL_SCANCODE_Z, "<Keyboard>/z"},
        {SDL_SCANCODE_0, "<Keyboard>/0"},
        {SDL_SCANCODE_7, "<Keyboard>/7"},
        {SDL_SCANCODE_SPACE, "<Keyboard>/space"},
        {SDL_SCANCODE_ESCAPE, "<Keyboard>/escape"},
        {SDL_SCANCODE_RETURN, "<Keyboard>/enter"},
        {SDL_SCANCODE_UP, "<Keyboard>/upArrow"},
        {SDL_SCANCODE_LEFT, "<Keyboard>/leftArrow"},
        {SDL_SCANCODE_LSHIFT, "<Keyboard>/leftShift"},
    };
    for (const Case& test : cases) {
        sdl.HandleEvent(KeyEvent(test.scancode, true));
        input.Dispatch();
        EXPECT_TRUE(input.IsPressed(test.control)) << test.control;
        // The release and the repeat go into one Dispatch, and the key must still read as up after
        // both.
        sdl.HandleEvent(KeyEvent(test.scancode, false));
        sdl.HandleEvent(KeyEvent(test.scancode, true, true)); // a stray repeat presses nothing
        input.Dispatch();
        EXPECT_FALSE(input.IsPressed(test.control)) << test.control;
    }
}

TEST_F(SdlInputTest, MouseFingersAndLostFocus) {
    SdlInput sdl(input);
    sdl.HandleEvent(MouseEvent(true, SDL_TOUCH_MOUSEID));
    input.Dispatch();
    EXPECT_FALSE(input.IsPressed("<Mouse>/leftButton")) << "a mouse click made up from a touch";
    sdl.HandleEvent(MouseEvent(true));
    input.Dispatch();
    EXPECT_TRUE(input.IsPressed("<Mouse>/leftButton"));

    sdl.HandleEvent(FingerEvent(true));
    sdl.HandleEvent(FingerEvent(true));
    sdl.HandleEvent(FingerEvent(false));
    input.Dispatch();
    EXPECT_TRUE(input.IsPressed("<Touchscreen>/Press")) << "one finger is still down";

    // With this key, the mouse button, the finger and the key are all held. The focus event alone
    // has to release them, as no up events follow.
    sdl.HandleEvent(KeyEvent(SDL_SCANCODE_D, true));
    SDL_Event focusLost{};
    focusLost.type = SDL_WINDOWEVENT;
    focusLost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    sdl.HandleEvent(focusLost);
    input.Dispatch();
    for (const char* control : {"<Mouse>/leftButton", "<Touchscreen>/Press", "<Keyboard>/d"})
        EXPECT_FALSE(input.IsPressed(control)) << control;

    sdl.HandleEvent(FingerEvent(true));
    input.Dispatch();
    EXPECT_TRUE(input.IsPressed("<Touchscreen>/Press")) << "the count of fingers starts again after focus";
}

TEST_F(SdlInputTest, VirtualPadIsHeardBesideAWindowWithoutFocus) {
    // The dummy driver lets a window exist on a machine without a display. SDL reads the hint when
    // video starts, so it is set first.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    // The result is checked only after the hint is reset: a failing ASSERT_EQ leaves the test at
    // once and would skip the reset.
    int started = SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER); // later tests in this process get the driver they ask for
    ASSERT_EQ(started, 0) << SDL_GetError();
    // While a window exists and none has keyboard focus, SDL drops joystick presses unless
    // background events are allowed by hint. A hidden window brings about that state.
    SDL_Window* window = SDL_CreateWindow("pads", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    {
        // The inner block ends SdlInput before the window and the video support go.
        SdlInput sdl(input);
        int pad = PlugPad();
        Frame(sdl);
        SdlInput::SetVirtualButton(pad, "start", true);
        Frame(sdl);
        EXPECT_TRUE(input.IsPressed("<Gamepad>/start"));
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
