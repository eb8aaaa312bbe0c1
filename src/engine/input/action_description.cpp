/*
 * Parses action asset text with yaml-cpp and turns it into plain description structs, throwing
 * DataError at the first fault it meets. Reading goes from the asset to its maps, and within a map
 * the actions come before the bindings, because a binding is checked against the actions already
 * read. An asset, map, action or binding must first be an object with known keys; then its fields
 * are read through the typed helpers. BindingSource supplies the rules for composites, and the
 * sources built here serve only those checks: the result holds descriptions alone.
 */
#include "engine/input/action_description.h"

#include "engine/base/data_error.h"
#include "engine/input/binding_source.h"

#include <algorithm>
#include <fmt/format.h>
#include <initializer_list>
#include <set>
#include <yaml-cpp/yaml.h>

namespace ff {

namespace {

// The closing slash is part of each prefix, so CheckPath can test the device and the start of the
// control name in one comparison.
constexpr std::string_view KnownLayouts[] = {"<Keyboard>/", "<Mouse>/", "<Touchscreen>/", "<Gamepad>/"};
constexpr std::string_view KnownControlTypes[] = {"", "Button", "Axis", "Vector2"};

/// Reads one asset text, reporting the first fault with its line.
class AssetReader {
public:
    explicit AssetReader(std::string_view fileName) : file(fileName) {}

    ActionAssetDescription Read(std::string_view json) const {
        YAML::Node root;
        try {
            root = YAML::Load(std::string(json));
        } catch (const YAML::Exception& error) {
            throw DataError(fmt::format("{}:{}: {}", file, error.mark.line + 1, error.msg));
        }
        return ReadAsset(root);
    }

private:
    [[noreturn]] void Fail(const YAML::Node& node, std::string_view what) const {
        int line = node.Mark().is_null() ? 0 : node.Mark().line;
        throw DataError(fmt::format("{}:{}: {}", file, line + 1, what));
    }

    void ExpectObject(const YAML::Node& node, std::string_view what) const {
        if (!node.IsMap()) Fail(node, fmt::format("{} must be an object", what));
    }

    void CheckKeys(const YAML::Node& node, std::string_view what,
                   std::initializer_list<std::string_view> allowed) const {
        // Keys are checked before any field is read, so a misspelt optional field is reported
        // instead of silently taking its default.
        for (const auto& entry : node) {
            auto key = entry.first.as<std::string>();
            if (std::find(allowed.begin(), allowed.end(), key) == allowed.end())
                Fail(entry.first, fmt::format("unknown field '{}' in {}", key, what));
        }
    }

    std::string Text(const YAML::Node& parent, const char* key, bool required) const {
        // The parent is const, so looking up a missing key gives an undefined node and adds
        // nothing to the tree.
        YAML::Node node = parent[key];
        if (!node) {
            if (required) Fail(parent, fmt::format("missing field '{}'", key));
            return {};
        }
        // Numbers and bare words are scalars too and are taken as their text, so a name of 5 reads
        // as "5". Null, lists and objects are refused.
        if (!node.IsScalar()) Fail(node, fmt::format("'{}' must be text", key));
        return node.as<std::string>();
    }

    bool Flag(const YAML::Node& parent, const char* key) const {
        YAML::Node node = parent[key];
        if (!node) return false;
        // JSON knows only the bare words; a quoted "true" is text, and YAML's yes/no are not JSON.
        bool quoted = node.Tag() == "!";
        // Compares the raw text instead of converting to bool, since the conversion would also
        // take words such as yes and on.
        if (!node.IsScalar() || quoted || (node.Scalar() != "true" && node.Scalar() != "false"))
            Fail(node, fmt::format("'{}' must be true or false", key));
        return node.Scalar() == "true";
    }

    /// Fields we keep for the text's sake but do not support: they must stay empty.
    void ExpectEmpty(const YAML::Node& parent, const char* key) const {
        // A missing field passes as well, because Text gives an empty string for it. Only a field
        // with content reaches Fail, so parent[key] is defined there.
        if (!Text(parent, key, false).empty()) Fail(parent[key], fmt::format("'{}' is not supported", key));
    }

    // A missing optional list comes back as an undefined node, which callers can loop over as if
    // it were empty.
    YAML::Node List(const YAML::Node& parent, const char* key, bool required) const {
        YAML::Node node = parent[key];
        if (!node && required) Fail(parent, fmt::format("missing field '{}'", key));
        if (node && !node.IsSequence()) Fail(node, fmt::format("'{}' must be a list", key));
        return node;
    }

    ActionAssetDescription ReadAsset(const YAML::Node& root) const {
        ExpectObject(root, "an action asset");
        CheckKeys(root, "the asset", {"name", "version", "maps", "controlSchemes"});
        ActionAssetDescription asset;
        asset.name = Text(root, "name", true);
        asset.version = Version(root);
        // An empty list is accepted, so a text that merely carries the field still loads.
        if (YAML::Node schemes = List(root, "controlSchemes", false); schemes && schemes.size() > 0)
            Fail(schemes, "control schemes are not supported");
        std::set<std::string> names;
        for (const YAML::Node& node : List(root, "maps", true)) {
            asset.maps.push_back(ReadMap(node));
            // Insert reports false when the name is already in the set, so the fault points at the
            // second map of that name. Ids are not compared.
            if (!names.insert(asset.maps.back().name).second)
                Fail(node, fmt::format("a second map named '{}'", asset.maps.back().name));
        }
        return asset;
    }

    int Version(const YAML::Node& root) const {
        YAML::Node node = root["version"];
        int version = 0;
        // Decodes directly rather than with as<int>, which would throw the parser's own exception
        // instead of a DataError with file and line. A missing version stays 0, and 1.5 is refused
        // because text is left over after the whole number.
        if (node && (!node.IsScalar() || !YAML::convert<int>::decode(node, version)))
            Fail(node, "'version' must be a whole number");
        return version;
    }

    MapDescription ReadMap(const YAML::Node& node) const {
        ExpectObject(node, "a map");
        CheckKeys(node, "a map", {"name", "id", "actions", "bindings"});
        MapDescription map;
        map.name = Text(node, "name", true);
        map.id = Text(node, "id", false);
        for (const YAML::Node& action : List(node, "actions", false)) {
            map.actions.push_back(ReadAction(action));
            // The new action is already in the list and counts itself, so one match is normal and
            // two mean a duplicate. For "Jump", "Fire", "Jump" the count reaches 2 at the third
            // action, which is the one reported.
            if (std::count_if(map.actions.begin(), map.actions.end(),
                              [&](const auto& other) { return other.name == map.actions.back().name; }) > 1)
                Fail(action, fmt::format("a second action named '{}' in map '{}'", map.actions.back().name,
                                         map.name));
        }
        // Must follow the loop above: CheckAction looks up each bound name in map.actions.
        ReadBindings(List(node, "bindings", false), map);
        return map;
    }

    ActionDescription ReadAction(const YAML::Node& node) const {
        ExpectObject(node, "an action");
        CheckKeys(
            node, "an action",
            {"name", "type", "id", "expectedControlType", "processors", "interactions", "initialStateCheck"});
        ActionDescription action;
        action.name = Text(node, "name", true);
        action.id = Text(node, "id", false);
        std::string type = Text(node, "type", true);
        if (type == "Button")
            action.type = ActionType::Button;
        else if (type == "Value")
            action.type = ActionType::Value;
        else
            Fail(node["type"], fmt::format("unknown action type '{}' (Button or Value)", type));
        action.expectedControlType = Text(node, "expectedControlType", false);
        if (std::find(std::begin(KnownControlTypes), std::end(KnownControlTypes),
                      action.expectedControlType) == std::end(KnownControlTypes))
            Fail(node["expectedControlType"],
                 fmt::format("unknown control type '{}' (Button, Axis or Vector2)",
                             action.expectedControlType));
        ExpectEmpty(node, "processors");
        ExpectEmpty(node, "interactions");
        action.initialStateCheck = Flag(node, "initialStateCheck");
        return action;
    }

    /// Bindings come in order; a composite is followed by its parts, which name the part, not the action.
    void ReadBindings(const YAML::Node& list, MapDescription& map) const {
        // Holds the composite still collecting parts, and is empty after a plain binding. For a
        // composite, its parts and then a plain binding, the parts are added one by one, and
        // completeness is checked when the plain binding arrives.
        std::optional<BindingSource> composite;
        const YAML::Node* compositeNode = nullptr;
        // Copies the node handles into a vector that does not change afterwards, so compositeNode
        // can point at an element across iterations. A pointer to a node yielded by the list's own
        // iterator would not last that long.
        std::vector<YAML::Node> nodes(list.begin(), list.end());
        for (const YAML::Node& node : nodes) {
            BindingDescription binding = ReadBinding(node);
            if (binding.isPartOfComposite) {
                // Must come first: it guarantees that map.bindings is not empty when back() is
                // used below.
                if (!composite) Fail(node, "a composite part without a composite before it");
                CheckPart(node, binding, *composite, map.bindings.back().action);
                // Parts take over the composite's action. The last stored binding is either the
                // composite or an earlier part that already received the name, so it passes along
                // the whole run.
                binding.action = map.bindings.back().action;
                composite->AddPart(binding.name, binding.path);
            } else {
                // The next binding that is not a part closes the composite, so its missing parts
                // are reported at the composite's own line. This has to happen before the reset.
                if (composite) CheckComplete(*compositeNode, *composite);
                composite.reset();
                CheckAction(node, binding, map);
                if (binding.isComposite) {
                    // A composite's path names its kind, not a control, so it is checked by
                    // Composite instead of CheckPath.
                    composite = Composite(node, binding);
                    compositeNode = &node;
                } else {
                    CheckPath(node, binding.path);
                }
            }
            map.bindings.push_back(binding);
        }
        // A composite at the end of the list has no following binding to close it, so it is
        // checked here.
        if (composite) CheckComplete(*compositeNode, *composite);
    }

    BindingDescription ReadBinding(const YAML::Node& node) const {
        ExpectObject(node, "a binding");
        CheckKeys(node, "a binding",
                  {"name", "id", "path", "interactions", "processors", "groups", "action", "isComposite",
                   "isPartOfComposite"});
        BindingDescription binding;
        binding.name = Text(node, "name", false);
        binding.id = Text(node, "id", false);
        // Required for composites as well, whose kind is stored in this field. Later checks can
        // therefore point at node["path"] without testing that it exists.
        binding.path = Text(node, "path", true);
        binding.action = Text(node, "action", false);
        binding.isComposite = Flag(node, "isComposite");
        binding.isPartOfComposite = Flag(node, "isPartOfComposite");
        ExpectEmpty(node, "interactions");
        ExpectEmpty(node, "processors");
        ExpectEmpty(node, "groups");
        if (binding.isComposite && binding.isPartOfComposite)
            Fail(node, "a binding cannot be composite and part");
        return binding;
    }

    void CheckAction(const YAML::Node& node, const BindingDescription& binding,
                     const MapDescription& map) const {
        if (binding.action.empty()) Fail(node, "a binding without an action");
        bool known = std::any_of(map.actions.begin(), map.actions.end(),
                                 [&](const auto& action) { return action.name == binding.action; });
        // The name is matched exactly and only within this map; action ids are not accepted here.
        if (!known) Fail(node["action"], fmt::format("no action '{}' in map '{}'", binding.action, map.name));
    }

    BindingSource Composite(const YAML::Node& node, const BindingDescription& binding) const {
        auto kind = BindingSource::CompositeKind(binding.path);
        if (!kind)
            Fail(node["path"], fmt::format("unknown composite '{}' (2DVector or OneModifier)", binding.path));
        return BindingSource::Composite(*kind);
    }

    void CheckPart(const YAML::Node& node, const BindingDescription& part, const BindingSource& composite,
                   const std::string& compositeAction) const {
        // Which part names are allowed depends on the kind of composite, so a name valid in one
        // kind may fail in another.
        if (!BindingSource::HasPart(composite.kind(), part.name))
            Fail(node, fmt::format("'{}' is not a part of this composite", part.name));
        // A part may leave its action out or repeat the composite's; a different name is refused,
        // because the part is stored under the composite's action.
        if (!part.action.empty() && part.action != compositeAction)
            Fail(node["action"],
                 fmt::format("a part of a composite for '{}' bound to '{}'", compositeAction, part.action));
        CheckPath(node, part.path);
    }

    void CheckComplete(const YAML::Node& node, const BindingSource& composite) const {
        std::vector<std::string> missing = composite.MissingParts();
        // Only the first missing part is named, in keeping with stopping at the first fault.
        if (!missing.empty()) Fail(node, fmt::format("composite lacks its part '{}'", missing.front()));
    }

    void CheckPath(const YAML::Node& node, const std::string& path) const {
        bool known =
            std::any_of(std::begin(KnownLayouts), std::end(KnownLayouts), [&](std::string_view layout) {
                // The strict size test demands at least one character after the prefix: "<Mouse>/"
                // alone has 8 and fails, "<Mouse>/x" has 9 and passes. Whether the device has such
                // a control is not checked here.
                return path.size() > layout.size() && path.starts_with(layout);
            });
        if (!known)
            Fail(node["path"],
                 fmt::format("'{}' is not a control path (<Keyboard>/, <Mouse>/, <Touchscreen>/ "
                             "or <Gamepad>/ and a control)",
                             path));
    }

    std::string file;
};

} // namespace

ActionAssetDescription ReadActionAssetJson(std::string_view json, std::string_view fileName) {
    return AssetReader(fileName).Read(json);
}

} // namespace ff
