#pragma once

#include "engine/input/input_event.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ff {

class ActionAsset;

/// The state of every control, the devices plugged in and the action assets listening.
///
/// The platform queues what its devices report; the world calls Dispatch() once at the start of each frame,
/// which applies the queue in order and runs the action callbacks at once, so the same queued events always
/// give the same callbacks in the same order. A control held on two devices reads as the stronger of the two.
class InputSystem {
public:
    /// A key, button or trigger counts as pressed from this value up.
    static constexpr float PressPoint = 0.5f;
    /// Stick deflections shorter than this read as centred (stick lengths run 0..1).
    static constexpr float StickDeadZone = 0.125f;

    using DeviceHandler = std::function<void(const Device&, bool added)>;

    InputSystem() = default;
    ~InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    void Queue(ControlEvent event);
    void Queue(DeviceChange change);
    /// Queues the release of everything held at this point of the queue (the window lost focus): every key,
    /// button, trigger and stick returns to zero at the next Dispatch, and pressed actions are cancelled.
    void ReleaseAll();
    /// Applies the queue in order. Events queued by the callbacks wait for the next Dispatch.
    void Dispatch();

    /// The current value of a control path. A path one step below a two-axis control such as a stick or the
    /// d-pad (`<Gamepad>/leftStick/down`, `/up`, `/left`, `/right`, `/x`, `/y`) reads that part of it in x:
    /// 0..1 for a direction, -1..1 for an axis.
    Vec2 Read(std::string_view path) const;
    bool IsPressed(std::string_view path) const;

    /// The devices plugged in, in the order they came.
    const std::vector<Device>& Devices() const { return devices; }
    /// The handler hears every device added or removed from the next Dispatch on. Returns an id for
    /// Unsubscribe.
    int SubscribeDeviceChange(DeviceHandler handler);
    void Unsubscribe(int subscription);

private:
    friend class ActionAsset;
    struct ReleaseRequest {};
    using Entry = std::variant<ControlEvent, DeviceChange, ReleaseRequest>;
    /// Values by control path, then by device id; a control at rest has no entry.
    using ControlValues = std::map<std::string, std::map<int, Vec2>, std::less<>>;

    void Attach(ActionAsset& asset);
    void Detach(ActionAsset& asset);

    void Apply(const ControlEvent& event);
    void Apply(const DeviceChange& change);
    void Apply(const ReleaseRequest&);
    void SetControl(int deviceId, const std::string& control, Vec2 value);
    void ReleaseDevice(int deviceId);
    void NotifyAssets(std::string_view control);
    void NotifyDeviceHandlers(const Device& device, bool added);
    Vec2 ReadStored(std::string_view path) const;

    std::vector<Entry> queue;
    ControlValues controls;
    std::vector<Device> devices;
    std::vector<ActionAsset*> assets; // registered by each asset, removed by its destructor
    std::vector<std::pair<int, DeviceHandler>> deviceHandlers;
    int nextSubscription = 1;
};

} // namespace ff
