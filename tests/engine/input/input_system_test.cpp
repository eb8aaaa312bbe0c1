/*
 * Drives an InputSystem through its queue: device changes and control events are queued, Dispatch
 * applies them, and only then are state and callbacks checked. One test follows two pads from
 * connection to removal, the other reads directions and axes derived from a single stick event.
 */
#include "engine/input/input_system.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace ff;

TEST(InputSystem, DeviceChangesReachSubscribersAndRemovalReleasesTheDevice) {
    InputSystem input;
    std::vector<std::string> heard;
    int subscription = input.SubscribeDeviceChange(
        [&](const Device& device, bool added) { heard.push_back((added ? "+" : "-") + device.displayName); });
    Device first{7, DeviceKind::Gamepad, "Pad A"};
    Device second{8, DeviceKind::Gamepad, "Pad B"};
    input.Queue(DeviceChange{first, true});
    input.Queue(DeviceChange{first, true}); // told twice, counted once
    input.Queue(DeviceChange{second, true});
    input.Queue(ControlEvent{7, "<Gamepad>/buttonSouth", {1, 0}});
    // Both pads hold the same control, and no release event is ever queued, so only the removals
    // below can end the press.
    input.Queue(ControlEvent{8, "<Gamepad>/buttonSouth", {1, 0}});
    input.Dispatch();
    ASSERT_EQ(input.Devices().size(), 2u);

    input.Queue(DeviceChange{first, false});
    input.Dispatch();
    EXPECT_TRUE(input.IsPressed("<Gamepad>/buttonSouth")) << "still held on the other pad";
    input.Queue(DeviceChange{second, false});
    input.Dispatch();
    EXPECT_FALSE(input.IsPressed("<Gamepad>/buttonSouth"));
    EXPECT_TRUE(input.Devices().empty());
    // The repeated connection of Pad A leaves no second "+Pad A".
    EXPECT_EQ(heard, (std::vector<std::string>{"+Pad A", "+Pad B", "-Pad A", "-Pad B"}));

    input.Unsubscribe(subscription);
    input.Queue(DeviceChange{first, true});
    input.Dispatch();
    // The reconnection is dispatched after unsubscribing, so the count stays at four.
    EXPECT_EQ(heard.size(), 4u);
}

TEST(InputSystem, ReadsDerivedStickParts) {
    InputSystem input;
    input.Queue(ControlEvent{1, "<Gamepad>/leftStick", {-0.6f, -0.8f}});
    input.Dispatch();
    // A direction reads as a positive amount in x: y of -0.8 gives down 0.8, while up stops at 0
    // rather than going negative. The plain axis keeps its sign.
    EXPECT_FLOAT_EQ(input.Read("<Gamepad>/leftStick/down").x, 0.8f);
    EXPECT_FLOAT_EQ(input.Read("<Gamepad>/leftStick/left").x, 0.6f);
    EXPECT_FLOAT_EQ(input.Read("<Gamepad>/leftStick/up").x, 0.0f);
    EXPECT_FLOAT_EQ(input.Read("<Gamepad>/leftStick/x").x, -0.6f);
    // An unknown part, and a stick that has sent nothing, both read as zero.
    EXPECT_EQ(input.Read("<Gamepad>/leftStick/sideways"), Vec2(0, 0));
    EXPECT_EQ(input.Read("<Gamepad>/rightStick/down"), Vec2(0, 0));
}
