/*
 * Feeds simulated device events through an InputSystem into PlayerControls and checks which
 * actions respond, what values they give and which receivers hear them. Tests queue control events
 * and then call Dispatch, after which they read action values or look at what callbacks recorded.
 * The fixture supplies enabled controls on their own input system, and Receiver turns callbacks
 * into an ordered log. The last tests cover switching maps apart, disposal, and finding actions
 * and bindings.
 */
#include "engine/input/input_system.h"
#include "game/player/PlayerControls.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

using namespace ff;

namespace {

constexpr int Keyboard = 1;

// Only queues the change, with 1 for down and 0 for up in the first component; the caller must
// Dispatch before checking the outcome.
void Press(InputSystem& input, const std::string& control, bool down) {
    input.Queue(ControlEvent{Keyboard, control, {down ? 1.0f : 0.0f, 0}});
}

class PlayerControlsTest : public ::testing::Test {
protected:
    InputSystem input;
    // Built from the input system above, so it has to stay declared after it: input is then
    // constructed first and destroyed last.
    PlayerControls controls{input};

    void SetUp() override { controls.Enable(); }

    /// The actions performed by one press of `control`, as "Map/Action".
    std::set<std::string> PerformedBy(const std::string& control) {
        // A set, so an action performed more than once still counts once, and the order in which
        // actions fire doesn't matter.
        std::set<std::string> performed;
        std::vector<std::pair<Action*, int>> hooks;
        for (Action* action : controls.actions()) {
            std::string name = action->map().name() + "/" + action->name();
            // The name is captured by copy because it ends with this loop pass, while the set is
            // captured by reference and filled during Dispatch.
            hooks.emplace_back(action, action->performed.Add([&, name](Action&) { performed.insert(name); }));
        }
        Press(input, control, true);
        input.Dispatch();
        // The hooks are still attached during the release, so an action performed on letting go
        // would be counted too. Releasing also leaves the control up for the next call.
        Press(input, control, false);
        input.Dispatch();
        // The hooks refer to the local set, so they must come off before it goes out of scope, or
        // a later Dispatch would write to a dead object.
        for (auto [action, id] : hooks) action->performed.Remove(id);
        return performed;
    }
};

/// Writes down which handler heard what.
struct Receiver : PlayerControls::IPlayerActions, PlayerControls::IUIActions {
    std::vector<std::string> log;
    void Note(const char* what, Action& context) {
        // The state is read during the callback, so started and performed both log "down" and only
        // the cancel logs "up".
        log.push_back(std::string(what) + (context.IsPressed() ? " down" : " up"));
    }
    void OnJump(Action& context) override { Note("Jump", context); }
    void OnMove(Action& context) override { Note("Move", context); }
    void OnSprint(Action& context) override { Note("Sprint", context); }
    void OnGlide(Action& context) override { Note("Glide", context); }
    void OnAttack(Action& context) override { Note("Attack", context); }
    void OnGroundPound(Action& context) override { Note("GroundPound", context); }
    void OnPause(Action& context) override { Note("Pause", context); }
    void OnAdvance(Action& context) override { Note("Advance", context); }
};

} // namespace

TEST_F(PlayerControlsTest, EveryButtonReachesItsActions) {
    struct Case {
        std::string control;
        std::set<std::string> actions;
    };
    const Case cases[] = {
        {"<Keyboard>/space", {"Player/Jump", "UI/Advance"}},
        {"<Keyboard>/j", {"Player/Jump"}},
        {"<Keyboard>/k", {"Player/Attack"}},
        {"<Keyboard>/h", {"Player/Glide"}},
        {"<Keyboard>/n", {"Player/GroundPound"}},
        {"<Keyboard>/escape", {"UI/Pause"}},
        {"<Gamepad>/buttonSouth", {"Player/Jump", "UI/Advance"}},
        {"<Gamepad>/buttonWest", {"Player/Attack"}},
        {"<Gamepad>/buttonNorth", {"Player/Glide"}},
        {"<Gamepad>/buttonEast", {"Player/GroundPound"}},
        {"<Gamepad>/start", {"UI/Pause"}},
        {"<Mouse>/leftButton", {"UI/Advance"}},
        {"<Touchscreen>/Press", {"UI/Advance"}},
        {"<Keyboard>/x", {}},
    };
    for (const Case& test : cases) EXPECT_EQ(PerformedBy(test.control), test.actions) << test.control;
}

TEST_F(PlayerControlsTest, ArrowsWasdAndTheStickMove) {
    struct Case {
        std::vector<std::string> keys;
        Vec2 expected;
    };
    // Up and right together would give (1, 1), of length about 1.41; the expected value is scaled
    // to length 1, so each part is about 0.707 and diagonals are no faster.
    const float diagonal = std::sqrt(0.5f);
    const Case cases[] = {
        {{"<Keyboard>/a"}, {-1, 0}},
        {{"<Keyboard>/d"}, {1, 0}},
        {{"<Keyboard>/w"}, {0, 1}},
        {{"<Keyboard>/s"}, {0, -1}},
        {{"<Keyboard>/leftArrow"}, {-1, 0}},
        {{"<Keyboard>/rightArrow"}, {1, 0}},
        {{"<Keyboard>/upArrow", "<Keyboard>/rightArrow"}, {diagonal, diagonal}},
        {{"<Keyboard>/downArrow"}, {0, -1}},
    };
    for (const Case& test : cases) {
        for (const std::string& key : test.keys) Press(input, key, true);
        input.Dispatch();
        Vec2 value = controls.Player.Move.ReadValue();
        EXPECT_NEAR(value.x, test.expected.x, 1e-5f) << ::testing::PrintToString(test.keys);
        EXPECT_NEAR(value.y, test.expected.y, 1e-5f) << ::testing::PrintToString(test.keys);
        // The keys are let go so that the next case starts from rest; one left down would add to
        // the following direction.
        for (const std::string& key : test.keys) Press(input, key, false);
        input.Dispatch();
        EXPECT_EQ(controls.Player.Move.ReadValue(), Vec2(0, 0));
    }
    // Uses a second device id beside the keyboard's. The stick's value is expected unchanged, not
    // stretched to full length as a key press would be.
    input.Queue(ControlEvent{2, "<Gamepad>/leftStick", {-0.75f, 0}});
    input.Dispatch();
    EXPECT_EQ(controls.Player.Move.ReadValue(), Vec2(-0.75f, 0));
}

TEST_F(PlayerControlsTest, SprintFollowsTheStickDownOrTheStickWithTheTrigger) {
    input.Queue(ControlEvent{2, "<Gamepad>/leftStick", {0.6f, 0}});
    input.Dispatch();
    EXPECT_EQ(controls.Player.Sprint.ReadValue(), Vec2(0, 0));
    input.Queue(ControlEvent{2, "<Gamepad>/rightTrigger", {1, 0}});
    input.Dispatch();
    EXPECT_EQ(controls.Player.Sprint.ReadValue(), Vec2(0.6f, 0));
    // Both changes go into one Dispatch, leaving the trigger up and the stick down. Sprint then
    // reports the downward push as a positive x: a stick y of -0.8 gives x 0.8, although the
    // stick's own x is 0.
    input.Queue(ControlEvent{2, "<Gamepad>/rightTrigger", {0, 0}});
    input.Queue(ControlEvent{2, "<Gamepad>/leftStick", {0, -0.8f}});
    input.Dispatch();
    EXPECT_FLOAT_EQ(controls.Player.Sprint.ReadValue().x, 0.8f);
}

TEST_F(PlayerControlsTest, CallbackReceiversAreAddedOnceRemovedAndReplaced) {
    Receiver first, second;
    controls.Player.AddCallbacks(&first);
    // Neither the repeat nor the null may change anything; a second registration would show up as
    // doubled entries in the log below.
    controls.Player.AddCallbacks(&first);
    controls.Player.AddCallbacks(nullptr);
    controls.UI.AddCallbacks(&first);
    Press(input, "<Keyboard>/space", true);
    Press(input, "<Keyboard>/space", false);
    // One Dispatch handles press and release in the order queued. Space drives Jump and Advance,
    // so the press gives two entries for each and the release one for each, six in all.
    input.Dispatch();
    EXPECT_EQ(first.log, (std::vector<std::string>{"Jump down", "Jump down", "Advance down", "Advance down",
                                                   "Jump up", "Advance up"}))
        << "started, performed, then cancelled, each once";

    first.log.clear();
    // Setting replaces the receivers already on the Player map, so first hears nothing from k.
    // With first also removed from the UI map, escape reaches neither receiver.
    controls.Player.SetCallbacks(&second);
    controls.UI.RemoveCallbacks(&first);
    controls.UI.RemoveCallbacks(&second); // never added: ignored
    Press(input, "<Keyboard>/k", true);
    Press(input, "<Keyboard>/escape", true);
    input.Dispatch();
    EXPECT_TRUE(first.log.empty());
    EXPECT_EQ(second.log, (std::vector<std::string>{"Attack down", "Attack down"}));
}

TEST_F(PlayerControlsTest, MapsEnableApartAndDisposeSilencesForGood) {
    controls.UI.Disable();
    EXPECT_TRUE(controls.Player.enabled());
    EXPECT_FALSE(controls.UI.enabled());
    // Space is bound in both maps, so losing only UI/Advance shows that disabling one map leaves
    // the other working.
    EXPECT_EQ(PerformedBy("<Keyboard>/space"), (std::set<std::string>{"Player/Jump"}));
    EXPECT_EQ(&controls.UI.Get(), controls.asset().FindMap("UI"));

    int heard = 0;
    controls.Player.Jump.performed.Add([&](Action&) { ++heard; });
    controls.Dispose();
    // Enabling again after disposal must not bring the actions back: the handler added earlier
    // stays silent and the press isn't even recorded as held.
    controls.Enable();
    Press(input, "<Keyboard>/space", true);
    input.Dispatch();
    EXPECT_EQ(heard, 0);
    EXPECT_FALSE(controls.Player.Jump.IsPressed());
}

TEST_F(PlayerControlsTest, LooksUpActionsAndBindings) {
    EXPECT_EQ(controls.FindAction("Player/Attack"), &controls.Player.Attack);
    EXPECT_EQ(controls.FindAction("Advance"), &controls.UI.Advance);
    EXPECT_EQ(controls.FindAction(controls.Player.Glide.id()), &controls.Player.Glide);
    // Passing true makes an unknown name throw instead of returning a result.
    EXPECT_THROW(controls.FindAction("Player/Fly", true), std::out_of_range);

    Action* action = nullptr;
    // The result is the binding's index and the action is handed back through the second argument.
    // The expected 21 depends on the order of the bindings, so inserting one ahead of it shifts
    // this number.
    EXPECT_EQ(controls.FindBinding({.path = "<Keyboard>/k"}, action), 21);
    EXPECT_EQ(action, &controls.Player.Attack);
    // The action still points at Attack from the call before, so the null check below proves that
    // a failed search clears it.
    EXPECT_EQ(controls.FindBinding({.path = "<Keyboard>/q"}, action), -1);
    EXPECT_EQ(action, nullptr);
    EXPECT_EQ(controls.bindings().size(), 30u);
}
