/*
 * Builds the live maps from a description, ties them to one input system and passes control
 * changes down to them. The maps exist before the asset attaches, and the system pointer is the
 * only link that changes afterwards. Detaching disables the actions first, while destruction
 * merely leaves the input system. Lookups by name, id or path run through the maps in order and
 * return the first match.
 */
#include "engine/input/action_asset.h"

#include "engine/input/input_system.h"

#include <stdexcept>

namespace ff {

ActionAsset::ActionAsset(const ActionAssetDescription& description)
    : assetName(description.name), assetVersion(description.version) {
    for (const MapDescription& map : description.maps)
        mapList.push_back(std::make_unique<ActionMap>(*this, map));
}

ActionAsset::ActionAsset(InputSystem& input, const ActionAssetDescription& description)
    : ActionAsset(description) {
    // The delegated constructor has finished by now, so if attaching throws, the destructor still
    // runs.
    Attach(input);
}

ActionAsset::ActionAsset(InputSystem& input, std::string_view json, std::string_view fileName)
    : ActionAsset(input, ReadActionAssetJson(json, fileName)) {}

ActionAsset::~ActionAsset() {
    if (system) system->Detach(*this);
}

void ActionAsset::Attach(InputSystem& input) {
    // Attaching again to the same system keeps the enabled actions as they are; moving to another
    // one disables them through Detach, so they must be enabled again.
    if (system == &input) return;
    Detach();
    system = &input;
    system->Attach(*this);
}

void ActionAsset::Detach() {
    if (!system) return;
    // Runs while the system pointer is still set, so cancelled handlers can still reach the input
    // system through input().
    Disable();
    system->Detach(*this);
    system = nullptr;
}

ActionMap* ActionAsset::FindMap(std::string_view nameOrId, bool throwIfNotFound) const {
    // Maps without an id are matched by name only. An earlier map matching by id wins over a later
    // one matching by name.
    for (const auto& map : mapList)
        if (map->name() == nameOrId || (!map->id().empty() && map->id() == nameOrId)) return map.get();
    if (throwIfNotFound)
        throw std::out_of_range("no action map '" + std::string(nameOrId) + "' in '" + assetName + "'");
    return nullptr;
}

Action* ActionAsset::FindAction(std::string_view nameOrPath, bool throwIfNotFound) const {
    Action* found = nullptr;
    // Only the first slash splits the path: "Player/Move" looks for "Move" in "Player", and
    // "A/B/C" looks for "B/C" in "A". The map lookup does not throw, so the error below can name
    // the whole path.
    size_t slash = nameOrPath.find('/');
    if (slash == std::string_view::npos) {
        found = FindActionInMaps(nameOrPath);
    } else if (ActionMap* map = FindMap(nameOrPath.substr(0, slash))) {
        found = map->FindAction(nameOrPath.substr(slash + 1));
    }
    if (!found && throwIfNotFound)
        throw std::out_of_range("no action '" + std::string(nameOrPath) + "' in '" + assetName + "'");
    return found;
}

// Compares addresses, so the same-named action of another asset made from the same text does not
// count.
bool ActionAsset::Contains(const Action& action) const { return &action.map().asset() == this; }

void ActionAsset::Enable() {
    for (const auto& map : mapList) map->Enable();
}

void ActionAsset::Disable() {
    for (const auto& map : mapList) map->Disable();
}

void ActionAsset::OnControlChanged(std::string_view control) {
    for (const auto& map : mapList) map->OnControlChanged(control);
}

Action* ActionAsset::FindActionInMaps(std::string_view nameOrId) const {
    for (const auto& map : mapList)
        if (Action* action = map->FindAction(nameOrId)) return action;
    return nullptr;
}

} // namespace ff
