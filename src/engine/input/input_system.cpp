/*
 * Holds the live value of each control per device and turns queued events into callbacks. Dispatch
 * hands each queued entry to the matching Apply; control events, unplugging and release requests
 * all change values through SetControl, which stores first and then tells the assets. Reads
 * combine the devices' values on demand. Callbacks run in the middle of this work and may call
 * back in, so the loops that lead to them walk copies.
 */
#include "engine/input/input_system.h"

#include "engine/input/action_asset.h"

#include <algorithm>
#include <optional>

namespace ff {

namespace {

bool IsStick(std::string_view control) { return control.ends_with("Stick"); }

/// A stick's value with the centre's small wobble removed and the corners brought in to length 1.
Vec2 ShapeStick(Vec2 value) {
    float length = Length(value);
    // Values past the dead zone are not rescaled: a length just under 0.125 reads 0, and 0.125
    // itself stays 0.125.
    if (length < InputSystem::StickDeadZone) return {0, 0};
    return length > 1 ? value / length : value;
}

/// One part of a stick or pad: a direction reads 0..1, an axis -1..1.
std::optional<float> PartOf(Vec2 stick, std::string_view part) {
    if (part == "up") return std::max(stick.y, 0.0f);
    if (part == "down") return std::max(-stick.y, 0.0f);
    if (part == "left") return std::max(-stick.x, 0.0f);
    if (part == "right") return std::max(stick.x, 0.0f);
    if (part == "x") return stick.x;
    if (part == "y") return stick.y;
    return std::nullopt;
}

} // namespace

InputSystem::~InputSystem() {
    for (ActionAsset* asset : assets) asset->ForgetInput();
}

void InputSystem::Queue(ControlEvent event) { queue.emplace_back(std::move(event)); }
void InputSystem::Queue(DeviceChange change) { queue.emplace_back(std::move(change)); }
void InputSystem::ReleaseAll() { queue.emplace_back(ReleaseRequest{}); }

void InputSystem::Dispatch() {
    std::vector<Entry> pending;
    // The swap empties the queue before the first callback runs, so a callback that queues
    // something cannot grow the vector being walked.
    pending.swap(queue);
    for (const Entry& entry : pending) std::visit([this](const auto& item) { Apply(item); }, entry);
}

Vec2 InputSystem::Read(std::string_view path) const {
    // A stored path wins over being taken as a part. Otherwise the last step is cut off: with the
    // stick at (0, -0.6), "<Gamepad>/leftStick/down" reads 0.6. A key at rest has no entry and
    // comes this way too, ending as zero.
    if (controls.contains(path)) return ReadStored(path);
    size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return {0, 0};
    return {PartOf(ReadStored(path.substr(0, slash)), path.substr(slash + 1)).value_or(0.0f), 0};
}

bool InputSystem::IsPressed(std::string_view path) const { return Length(Read(path)) >= PressPoint; }

int InputSystem::SubscribeDeviceChange(DeviceHandler handler) {
    deviceHandlers.emplace_back(nextSubscription, std::move(handler));
    return nextSubscription++;
}

void InputSystem::Unsubscribe(int subscription) {
    std::erase_if(deviceHandlers, [&](const auto& entry) { return entry.first == subscription; });
}

void InputSystem::Attach(ActionAsset& asset) {
    if (std::find(assets.begin(), assets.end(), &asset) == assets.end()) assets.push_back(&asset);
}

void InputSystem::Detach(ActionAsset& asset) { std::erase(assets, &asset); }

void InputSystem::Apply(const ControlEvent& event) {
    SetControl(event.deviceId, event.control, IsStick(event.control) ? ShapeStick(event.value) : event.value);
}

void InputSystem::Apply(const DeviceChange& change) {
    auto known = std::find_if(devices.begin(), devices.end(),
                              [&](const Device& device) { return device.id == change.device.id; });
    if (change.added == (known != devices.end())) return; // a repeated notice changes nothing
    if (change.added) {
        devices.push_back(change.device);
    } else {
        // Released while still listed, so action callbacks can find the device in Devices(); the
        // device handlers run after it has left the list.
        ReleaseDevice(change.device.id);
        std::erase_if(devices, [&](const Device& device) { return device.id == change.device.id; });
    }
    NotifyDeviceHandlers(change.device, change.added);
}

void InputSystem::Apply(const ReleaseRequest&) {
    // Collected first because SetControl erases from `controls`, which would break a walk over it.
    // The names are copied as well, since the erased entry owns its key.
    std::vector<std::pair<int, std::string>> held;
    for (const auto& [control, byDevice] : controls)
        for (const auto& entry : byDevice) held.emplace_back(entry.first, control);
    for (const auto& [deviceId, control] : held) SetControl(deviceId, control, {0, 0});
}

void InputSystem::SetControl(int deviceId, const std::string& control, Vec2 value) {
    auto found = controls.find(control);
    Vec2 old = {0, 0};
    if (found != controls.end() && found->second.contains(deviceId)) old = found->second.at(deviceId);
    // A repeated value ends here and causes no callback.
    if (old == value) return;
    if (value == Vec2(0, 0)) {
        // Zero differs from the old value here, so `found` must point at an entry holding this
        // device. Dropping the emptied map keeps controls at rest out of `controls`, which Read
        // relies on.
        found->second.erase(deviceId);
        if (found->second.empty()) controls.erase(found);
    } else {
        controls[control][deviceId] = value;
    }
    NotifyAssets(control);
}

// Ends only this device's hold: a control also held on another device keeps that device's value.
void InputSystem::ReleaseDevice(int deviceId) {
    std::vector<std::string> held;
    for (const auto& [control, byDevice] : controls)
        if (byDevice.contains(deviceId)) held.push_back(control);
    for (const std::string& control : held) SetControl(deviceId, control, {0, 0});
}

void InputSystem::NotifyAssets(std::string_view control) {
    // A callback may create or destroy other assets: walk a copy and skip the ones gone meanwhile.
    std::vector<ActionAsset*> listening = assets;
    for (ActionAsset* asset : listening)
        if (std::find(assets.begin(), assets.end(), asset) != assets.end()) asset->OnControlChanged(control);
}

void InputSystem::NotifyDeviceHandlers(const Device& device, bool added) {
    // The copy keeps a handler alive even if it unsubscribes itself while running. Handlers added
    // during the round first hear the next change.
    auto handlers = deviceHandlers;
    for (const auto& subscription : handlers) {
        bool stillSubscribed =
            std::any_of(deviceHandlers.begin(), deviceHandlers.end(),
                        [&](const auto& entry) { return entry.first == subscription.first; });
        if (stillSubscribed) subscription.second(device, added);
    }
}

Vec2 InputSystem::ReadStored(std::string_view path) const {
    auto found = controls.find(path);
    if (found == controls.end()) return {0, 0};
    // Devices are walked in id order, so of two equally strong values the lower id's is returned.
    // Values are not summed.
    Vec2 strongest = {0, 0};
    for (const auto& entry : found->second)
        if (Length(entry.second) > Length(strongest)) strongest = entry.second;
    return strongest;
}

} // namespace ff
