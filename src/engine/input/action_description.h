#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ff {

/// How an action turns its controls into callbacks: a Button presses and releases, a Value follows its
/// controls' value.
enum class ActionType { Button, Value };

/// The text form of an action asset, read but not yet live: what the JSON says, checked for consistency.
struct BindingDescription {
    std::string name; // for a composite, "2D Vector" etc.; for a composite part, the part ("up", "modifier")
    std::string id;
    std::string path;   // a control path, or the composite kind ("2DVector", "OneModifier")
    std::string action; // the name of the bound action in the same map
    bool isComposite = false;
    bool isPartOfComposite = false;
};

struct ActionDescription {
    std::string name;
    std::string id;
    ActionType type = ActionType::Button;
    std::string expectedControlType; // "", "Button", "Axis" or "Vector2"
    /// Enabling the action while its controls are already actuated picks up their state at once.
    bool initialStateCheck = false;
};

struct MapDescription {
    std::string name;
    std::string id;
    std::vector<ActionDescription> actions;
    /// In the order of the text; each composite is followed by its parts.
    std::vector<BindingDescription> bindings;
};

struct ActionAssetDescription {
    std::string name;
    int version = 0;
    std::vector<MapDescription> maps;
};

/// Reads the JSON text of an action asset. `fileName` names the text in messages.
/// Throws DataError ("file:line: what is wrong") on bad syntax, unknown fields, unknown action types,
/// composites of an unknown kind or with unknown parts, and bindings to actions the map lacks.
ActionAssetDescription ReadActionAssetJson(std::string_view json, std::string_view fileName);

} // namespace ff
