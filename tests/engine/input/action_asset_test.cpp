/*
 * Queues raw control events into an InputSystem and checks what the actions of a small JSON
 * control map report. Events wait until Dispatch, which applies them in queue order and passes
 * them through the bindings; the tests then read action values or the notifications a recorder has
 * written down. The fixture shares one input system and one asset, enabled only after the recorder
 * is attached. Tests about the number or lifetime of assets, or about handlers that change
 * subscriptions, build their own.
 */
#include "engine/input/action_asset.h"
#include "engine/input/input_system.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace ff;

namespace {

constexpr int Keyboard = 1;
constexpr int Pad = 2;

// Several tests lean on the overlaps here: d is both Steer's right key and Dash's binding, and the
// left stick moves Steer while its lower half drives Crouch. Only Steer asks for an initial state
// check. The parts of a composite name no action; they follow the composite entry that does.
constexpr std::string_view TestControls = R"json({
    "name": "Test", "version": 1,
    "maps": [{
        "name": "Play", "id": "map-play",
        "actions": [
            {"name": "Fire", "type": "Button", "id": "action-fire"},
            {"name": "Steer", "type": "Value", "expectedControlType": "Vector2", "initialStateCheck": true},
            {"name": "Look", "type": "Value", "expectedControlType": "Vector2"},
            {"name": "Crouch", "type": "Button"},
            {"name": "Dash", "type": "Button"}
        ],
        "bindings": [
            {"path": "<Keyboard>/space", "action": "Fire"},
            {"path": "<Gamepad>/buttonSouth", "action": "Fire"},
            {"path": "<Gamepad>/leftStick", "action": "Steer"},
            {"name": "2D Vector", "path": "2DVector", "action": "Steer", "isComposite": true},
            {"name": "up", "path": "<Keyboard>/w", "isPartOfComposite": true},
            {"name": "down", "path": "<Keyboard>/s", "isPartOfComposite": true},
            {"name": "left", "path": "<Keyboard>/a", "isPartOfComposite": true},
            {"name": "right", "path": "<Keyboard>/d", "isPartOfComposite": true},
            {"path": "<Keyboard>/l", "action": "Look"},
            {"path": "<Gamepad>/leftStick/down", "action": "Crouch"},
            {"name": "One Modifier", "path": "OneModifier", "action": "Dash", "isComposite": true},
            {"name": "modifier", "path": "<Keyboard>/leftShift", "isPartOfComposite": true},
            {"name": "binding", "path": "<Keyboard>/d", "isPartOfComposite": true}
        ]
    }]
})json";

/// Writes down every notification of the actions it watches, as "Fire performed".
struct Recorder {
    std::vector<std::string> log;

    // The handlers hold this recorder's address, so it must stay in place while the action can
    // still notify. The name is copied into each of them.
    void Watch(Action& action) {
        std::string name = action.name();
        action.started.Add([this, name](Action&) { log.push_back(name + " started"); });
        action.performed.Add([this, name](Action&) { log.push_back(name + " performed"); });
        action.cancelled.Add([this, name](Action&) { log.push_back(name + " cancelled"); });
    }
    // Empties the log as it returns it, so each expectation covers only what happened since the
    // previous one.
    std::vector<std::string> Take() { return std::exchange(log, {}); }
};

// A key is a one-axis control: 1 or 0 in x, with y unused. Nothing changes until the next
// Dispatch.
void Key(InputSystem& input, const std::string& key, bool down) {
    input.Queue(ControlEvent{Keyboard, "<Keyboard>/" + key, {down ? 1.0f : 0.0f, 0}});
}

void Stick(InputSystem& input, Vec2 value) { input.Queue(ControlEvent{Pad, "<Gamepad>/leftStick", value}); }

// The order of the members matters: the asset is built on the input system, and the two references
// are looked up in the asset.
class ActionAssetTest : public ::testing::Test {
protected:
    InputSystem input;
    ActionAsset asset{input, TestControls, "test.json"};
    // With true a failed lookup throws instead of returning null, so the dereference is sound.
    Action& fire = *asset.FindAction("Play/Fire", true);
    Action& steer = *asset.FindAction("Steer", true);
    Recorder recorder;

    void SetUp() override {
        // Watching comes before enabling because Enable can itself notify, when a checked control
        // is already held.
        for (const auto& action : asset.maps().front()->actions()) recorder.Watch(*action);
        asset.Enable();
    }
};

} // namespace

TEST_F(ActionAssetTest, ButtonIsPerformedOnPressAndCancelledOnRelease) {
    Key(input, "space", true);
    EXPECT_TRUE(recorder.log.empty()) << "callbacks wait for Dispatch";
    input.Dispatch();
    EXPECT_EQ(recorder.Take(), (std::vector<std::string>{"Fire started", "Fire performed"}));
    EXPECT_TRUE(fire.IsPressed());
    EXPECT_EQ(fire.ReadValue(), Vec2(1, 0));

    // A second control of the same action, and a repeat of the first, press nothing new.
    input.Queue(ControlEvent{Pad, "<Gamepad>/buttonSouth", {1, 0}});
    // The pad button still holds Fire when space goes up, so the release of one control does not
    // cancel the action.
    Key(input, "space", true);
    Key(input, "space", false);
    input.Dispatch();
    EXPECT_TRUE(recorder.Take().empty());

    // At 0.2 the pad button counts as released: Fire is cancelled and reads zero although the
    // control itself is not at rest.
    input.Queue(ControlEvent{Pad, "<Gamepad>/buttonSouth", {0.2f, 0}});
    input.Dispatch();
    EXPECT_EQ(recorder.Take(), (std::vector<std::string>{"Fire cancelled"}));
    EXPECT_EQ(fire.ReadValue(), Vec2(0, 0));
}

TEST_F(ActionAssetTest, ButtonEnabledWhileHeldWaitsForTheNextPress) {
    asset.Disable();
    Key(input, "space", true);
    input.Dispatch();
    // Fire has no initial state check, so the held key is not taken for a press. Both controls
    // have to come up before a new press counts.
    fire.Enable();
    EXPECT_FALSE(fire.IsPressed());
    input.Queue(ControlEvent{Pad, "<Gamepad>/buttonSouth", {1, 0}}); // joins the held key: still no new press
    input.Dispatch();
    Key(input, "space", false);
    input.Queue(ControlEvent{Pad, "<Gamepad>/buttonSouth", {0, 0}});
    input.Dispatch();
    EXPECT_TRUE(recorder.Take().empty());
    Key(input, "space", true);
    input.Dispatch();
    EXPECT_EQ(recorder.Take(), (std::vector<std::string>{"Fire started", "Fire performed"}));
}

TEST_F(ActionAssetTest, DisabledActionIsSilentAndReadsZero) {
    Key(input, "d", true);
    Key(input, "space", true);
    input.Dispatch();
    recorder.Take();

    asset.Disable();
    // These notifications come from Disable itself; no Dispatch runs in between.
    EXPECT_EQ(recorder.Take(), (std::vector<std::string>{"Fire cancelled", "Steer cancelled"}))
        << "disabling what is held cancels it, so nobody keeps waiting for a release";
    Key(input, "space", false);
    Key(input, "space", true);
    Key(input, "w", true);
    input.Dispatch();
    EXPECT_TRUE(recorder.Take().empty());
    EXPECT_EQ(fire.ReadValue(), Vec2(0, 0));
    EXPECT_EQ(steer.ReadValue(), Vec2(0, 0));
    EXPECT_FALSE(asset.FindMap("Play")->enabled());
}

// Three stick events share one Dispatch and are still handled one by one: (0.5, 0) starts and
// performs, (0.5, 0.5) performs again, and (0, 0) cancels. Keeping only the last value would log
// nothing.
TEST_F(ActionAssetTest, ValueIsPerformedOnEachChangeAndCancelledAtZero) {
    Stick(input, {0.5f, 0});
    Stick(input, {0.5f, 0.5f});
    Stick(input, {0, 0});
    input.Dispatch();
    EXPECT_EQ(recorder.Take(), (std::vector<std::string>{"Steer started", "Steer performed",
                                                         "Steer performed", "Steer cancelled"}));
}

TEST_F(ActionAssetTest, InitialStateCheckPicksUpHeldKeysOnEnable) {
    asset.Disable();
    Key(input, "d", true);
    Key(input, "l", true);
    input.Dispatch();

    asset.Enable();
    EXPECT_EQ(steer.ReadValue(), Vec2(1, 0));
    // Enable notifies at once, without waiting for a Dispatch.
    EXPECT_EQ(recorder.Take(), (std::vector<std::string>{"Steer started", "Steer performed"}));
    EXPECT_EQ(asset.FindAction("Look")->ReadValue(), Vec2(0, 0)) << "Look has no initial state check";
}

TEST_F(ActionAssetTest, TwoDVectorCompositeCombinesKeysAndTheStrongestBindingWins) {
    struct Case {
        std::vector<std::string> keys;
        Vec2 stick;
        Vec2 expected;
    };
    const float diagonal = std::sqrt(0.5f);
    // Bindings compete by length and are not added up: d gives length 1 against the stick's 0.6,
    // so the result is (1, 0) and not (0.4, 0). Within the composite opposite keys do add up, so a
    // and d give zero, and w with d gives (1, 1) scaled to about (0.707, 0.707).
    const Case cases[] = {
        {{}, {0, 0}, {0, 0}},
        {{"d"}, {0, 0}, {1, 0}},
        {{"s"}, {0, 0}, {0, -1}},
        {{"w", "d"}, {0, 0}, {diagonal, diagonal}},
        {{"a", "s"}, {0, 0}, {-diagonal, -diagonal}},
        {{"a", "d"}, {0, 0}, {0, 0}},
        {{}, {-0.6f, 0}, {-0.6f, 0}},
        {{"d"}, {-0.6f, 0}, {1, 0}},
        {{"a"}, {0, 0.05f}, {-1, 0}}, // inside the stick's dead zone
        {{}, {0.1f, 0.05f}, {0, 0}},
        {{}, {1, 1}, {diagonal, diagonal}}, // a stick's corner is brought in to length 1
    };
    for (const Case& test : cases) {
        // The input system keeps its state from case to case, so every key is let go and the stick
        // is set each time.
        for (const char* key : {"w", "a", "s", "d"}) Key(input, key, false);
        for (const std::string& key : test.keys) Key(input, key, true);
        Stick(input, test.stick);
        input.Dispatch();
        Vec2 value = steer.ReadValue();
        EXPECT_NEAR(value.x, test.expected.x, 1e-5f) << ::testing::PrintToString(test.keys);
        EXPECT_NEAR(value.y, test.expected.y, 1e-5f) << ::testing::PrintToString(test.keys);
    }
}

TEST_F(ActionAssetTest, StickDirectionsAndModifierCompositeDriveButtons) {
    Stick(input, {0, -0.3f});
    input.Dispatch();
    EXPECT_FALSE(asset.FindAction("Crouch")->IsPressed()) << "a third of the way down is not a press";
    // Only the downward part counts for Crouch: 0.9 is a press, whatever the 0.2 sideways.
    Stick(input, {0.2f, -0.9f});
    input.Dispatch();
    EXPECT_TRUE(asset.FindAction("Crouch")->IsPressed());

    Action& dash = *asset.FindAction("Dash");
    Key(input, "d", true);
    input.Dispatch();
    EXPECT_FALSE(dash.IsPressed()) << "the binding alone, without its modifier";
    Key(input, "leftShift", true);
    input.Dispatch();
    EXPECT_TRUE(dash.IsPressed());
    // The d key stays down here; losing the modifier alone ends the press.
    Key(input, "leftShift", false);
    input.Dispatch();
    EXPECT_FALSE(dash.IsPressed());
}

TEST_F(ActionAssetTest, ReleaseAllCancelsWhatIsHeldAtItsPlaceInTheQueue) {
    Key(input, "space", true);
    Key(input, "w", true);
    // The release is queued like any event. If it acted at once, it would run before the two
    // presses and leave them held.
    input.ReleaseAll();
    input.Dispatch();
    EXPECT_EQ(recorder.Take(),
              (std::vector<std::string>{"Fire started", "Fire performed", "Steer started", "Steer performed",
                                        "Fire cancelled", "Steer cancelled"}));
    EXPECT_EQ(input.Read("<Keyboard>/w"), Vec2(0, 0));

    Key(input, "space", true);
    input.Dispatch();
    EXPECT_TRUE(fire.IsPressed()) << "a key pressed after the release counts again";
}

TEST(ActionAsset, EachInstanceHearsAPressByItself) {
    InputSystem input;
    ActionAsset first(input, TestControls, "test.json");
    ActionAsset second(input, TestControls, "test.json");
    int heard = 0;
    for (ActionAsset* asset : {&first, &second}) {
        asset->FindAction("Fire")->performed.Add([&](Action&) { ++heard; });
        asset->Enable();
    }
    Key(input, "space", true);
    input.Dispatch();
    EXPECT_EQ(heard, 2);
    EXPECT_TRUE(first.FindAction("Fire")->IsPressed());
    EXPECT_TRUE(second.FindAction("Fire")->IsPressed());
}

TEST(ActionAsset, DestroyedOrDetachedAssetsHearNothing) {
    InputSystem input;
    int heard = 0;
    {
        // Destroyed while still enabled, so its actions have to leave the input system on their
        // own; otherwise the Dispatch below would call into dead objects.
        ActionAsset gone(input, TestControls, "test.json");
        gone.FindAction("Fire")->performed.Add([&](Action&) { ++heard; });
        gone.Enable();
    }
    ActionAsset detached(input, TestControls, "test.json");
    detached.FindAction("Fire")->performed.Add([&](Action&) { ++heard; });
    detached.Enable();
    // Unlike the asset above, this one lives on, with its actions disabled.
    detached.Detach();
    EXPECT_FALSE(detached.FindAction("Fire")->enabled());
    Key(input, "space", true);
    input.Dispatch();
    EXPECT_EQ(heard, 0);
}

TEST(ActionAsset, OutlivesItsInputSystem) {
    // Held by pointer so that the system can be destroyed before the asset that refers to it.
    auto input = std::make_unique<InputSystem>();
    ActionAsset asset(*input, TestControls, "test.json");
    asset.Enable();
    input.reset();
    EXPECT_EQ(asset.input(), nullptr);
    asset.Disable(); // must not reach the system that is gone
}

TEST(ActionAsset, CallbackMayDisableOtherActionsAndUnsubscribe) {
    InputSystem input;
    ActionAsset asset(input, TestControls, "test.json");
    asset.Enable();
    Action& fire = *asset.FindAction("Fire");
    Action& steer = *asset.FindAction("Steer");
    int performed = 0;
    int second = fire.performed.Add([&](Action&) { ++performed; });
    fire.performed.Add([&](Action&) { steer.Disable(); });
    // Started handlers run before performed ones, so the counter is gone by the time performed is
    // raised. The remaining performed handler then disables Steer, and the d event, next in the
    // same queue, finds it off.
    fire.started.Add([&](Action&) { fire.performed.Remove(second); });
    Key(input, "space", true);
    Key(input, "d", true);
    input.Dispatch();
    EXPECT_EQ(performed, 0) << "removed by an earlier handler of the same press";
    EXPECT_EQ(steer.ReadValue(), Vec2(0, 0));
}

TEST(ActionAsset, LookupsByPathNameAndId) {
    InputSystem input;
    ActionAsset asset(input, TestControls, "test.json");
    EXPECT_EQ(asset.FindAction("action-fire"), asset.FindAction("Play/Fire"));
    EXPECT_EQ(asset.FindMap("map-play"), asset.FindMap("Play"));
    EXPECT_EQ(asset.FindAction("Play/Nothing"), nullptr);
    // Fire exists, but not in a map of that name: the map part of a path has to match too.
    EXPECT_EQ(asset.FindAction("Other/Fire"), nullptr);
    EXPECT_THROW(asset.FindAction("Nothing", true), std::out_of_range);
    EXPECT_THROW(asset.FindMap("Nothing", true), std::out_of_range);
    EXPECT_TRUE(asset.Contains(*asset.FindAction("Fire")));
}
