#pragma once

#include "engine/input/action.h"
#include "engine/input/action_description.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ff {

class ActionAsset;

/// A named group of actions with their bindings, enabled and disabled together.
class ActionMap {
public:
    ActionMap(ActionAsset& asset, const MapDescription& description);
    ActionMap(const ActionMap&) = delete;
    ActionMap& operator=(const ActionMap&) = delete;

    const std::string& name() const { return description.name; }
    const std::string& id() const { return description.id; }
    ActionAsset& asset() const { return owner; }
    const std::vector<std::unique_ptr<Action>>& actions() const { return actionList; }
    /// In the order of the text; each composite is followed by its parts.
    const std::vector<BindingDescription>& bindings() const { return description.bindings; }

    /// The action with this name or id, or null.
    Action* FindAction(std::string_view nameOrId) const;

    void Enable();
    void Disable();
    /// Whether any of its actions is enabled.
    bool enabled() const;

    /// Called by the asset when a control changed.
    void OnControlChanged(std::string_view control);

private:
    std::vector<BindingSource> SourcesOf(const std::string& actionName) const;

    ActionAsset& owner;
    MapDescription description;
    std::vector<std::unique_ptr<Action>> actionList;
};

} // namespace ff
