#pragma once

#include "engine/input/action_description.h"
#include "engine/input/action_map.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ff {

class InputSystem;

/// A live set of action maps, made from a description and listening to one InputSystem.
///
/// Each asset hears every control change by itself, so two assets made from the same text both see one press.
/// The asset leaves its input system when destroyed, without notifications, so no callback of a dead asset
/// can run.
/// An asset must not be destroyed from inside one of its own callbacks; Detach() it instead.
class ActionAsset {
public:
    /// An asset that hears nothing until attached.
    explicit ActionAsset(const ActionAssetDescription& description);
    ActionAsset(InputSystem& input, const ActionAssetDescription& description);
    /// Reads the JSON text form (see ReadActionAssetJson); throws DataError.
    ActionAsset(InputSystem& input, std::string_view json, std::string_view fileName);
    ~ActionAsset();
    ActionAsset(const ActionAsset&) = delete;
    ActionAsset& operator=(const ActionAsset&) = delete;

    /// Starts listening to `input`, leaving any earlier one.
    void Attach(InputSystem& input);
    /// Stops listening after disabling every action (so pressed ones are cancelled). The handlers stay.
    void Detach();
    InputSystem* input() const { return system; }

    const std::string& name() const { return assetName; }
    int version() const { return assetVersion; }
    const std::vector<std::unique_ptr<ActionMap>>& maps() const { return mapList; }

    /// The map with this name or id. When missing: throws std::out_of_range if asked to, else null.
    ActionMap* FindMap(std::string_view nameOrId, bool throwIfNotFound = false) const;
    /// The action named "Map/Action", or the first with this name or id in any map. When missing: throws
    /// std::out_of_range if asked to, else null.
    Action* FindAction(std::string_view nameOrPath, bool throwIfNotFound = false) const;
    bool Contains(const Action& action) const;

    /// Enables or disables every action of every map.
    void Enable();
    void Disable();

private:
    friend class InputSystem;
    void OnControlChanged(std::string_view control);
    void ForgetInput() { system = nullptr; }
    Action* FindActionInMaps(std::string_view nameOrId) const;

    std::string assetName;
    int assetVersion = 0;
    std::vector<std::unique_ptr<ActionMap>> mapList;
    InputSystem* system = nullptr;
};

} // namespace ff
