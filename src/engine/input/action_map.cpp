/*
 * Creates the actions of one map, gives each its own binding sources and forwards enabling,
 * disabling and control changes to them in order. The description keeps bindings as one flat list,
 * and SourcesOf picks out an action's share while the map is constructed. Nothing is regrouped
 * later.
 */
#include "engine/input/action_map.h"

#include <algorithm>

namespace ff {

ActionMap::ActionMap(ActionAsset& asset, const MapDescription& mapDescription)
    : owner(asset), description(mapDescription) {
    // SourcesOf reads the description member, so that member must be initialised before this loop.
    // Each action keeps a reference to this map.
    for (const ActionDescription& action : description.actions)
        actionList.push_back(std::make_unique<Action>(*this, action, SourcesOf(action.name)));
}

Action* ActionMap::FindAction(std::string_view nameOrId) const {
    for (const auto& action : actionList)
        if (action->name() == nameOrId || (!action->id().empty() && action->id() == nameOrId))
            return action.get();
    return nullptr;
}

void ActionMap::Enable() {
    for (const auto& action : actionList) action->Enable();
}

void ActionMap::Disable() {
    for (const auto& action : actionList) action->Disable();
}

bool ActionMap::enabled() const {
    // One enabled action is enough, so a partly enabled map counts as enabled; a map without
    // actions does not.
    return std::any_of(actionList.begin(), actionList.end(),
                       [](const auto& action) { return action->enabled(); });
}

void ActionMap::OnControlChanged(std::string_view control) {
    for (const auto& action : actionList) action->OnControlChanged(control);
}

std::vector<BindingSource> ActionMap::SourcesOf(const std::string& actionName) const {
    std::vector<BindingSource> sources;
    bool inComposite = false; // the parts that follow belong to the last composite of this action
    for (const BindingDescription& binding : description.bindings) {
        if (binding.isPartOfComposite) {
            // The flag is set only right after a composite was pushed, so back() is that
            // composite.
            if (inComposite) sources.back().AddPart(binding.name, binding.path);
            continue;
        }
        // Cleared before the name test, so the parts of another action's composite are not added
        // to this action's last source.
        inComposite = false;
        if (binding.action != actionName) continue;
        if (!binding.isComposite) {
            // For a "Move" composite with parts "up" and "down" followed by a plain "Fire"
            // binding, "Move" gets one source with two parts and "Fire" gets one control.
            sources.push_back(BindingSource::Control(binding.path));
        } else if (auto kind = BindingSource::CompositeKind(binding.path)) {
            sources.push_back(BindingSource::Composite(*kind));
            inComposite = true;
        }
    }
    return sources;
}

} // namespace ff
