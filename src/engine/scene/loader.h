#pragma once

#include "engine/scene/load_context.h"

#include <string>

namespace ff {

class World;
class Object;

/// Builds scene objects from YAML templates and scene files.
///
/// An object node has name, tag, layer, active, position, rotation, mirrored, scale, `components` (a list of
/// {type: Name, field: value...}) and `children`. `template: path` nests another template, whose fields the
/// node overrides; a template file may start with `extends: path`. References are paths resolved when the
/// file is built.
namespace loader {

/// Creates the objects of a template under `parent`, inactive; the caller activates them.
Object* BuildTemplate(World& world, const std::string& path, Object* parent);
/// Creates every object of a scene file, inactive, in file order; returns the roots. A scene may start with
/// `include: [files]`: each included file's objects are built first, and its other sections are kept in the
/// context for the scene's own section of that key to merge (a level takes its common legend so).
std::vector<Object*> BuildScene(World& world, const std::string& path);
/// Loads and caches a YAML asset, with its file name in errors.
const YAML::Node& LoadYaml(World& world, const std::string& path);
void ClearCache();

/// Hands a scene file's top-level sections other than `objects` to the code that knows them (levels, text
/// maps).
using SectionBuilder =
    std::function<void(World&, const YAML::Node& section, LoadContext&, std::vector<Object*>& roots)>;
void RegisterSection(const std::string& key, SectionBuilder builder);

/// Builds one object node (used by section builders, such as the text-map legend).
Object* BuildNode(World& world, const YAML::Node& node, Object* parent, LoadContext& context);
/// Resolves the references collected while building.
void ResolveFixups(LoadContext& context);

} // namespace loader
} // namespace ff
