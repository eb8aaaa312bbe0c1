/*
 * Turns YAML scene and template files into objects in a World. Files are parsed once into a cache;
 * nodes are then applied to objects in layers, a template's own values first and those of the node
 * that uses it on top. References between objects are only queued in the LoadContext on the way
 * and bound by ResolveFixups() at the end, when their targets exist. Scene sections other than
 * `objects` go to builders that must have been registered before a scene using them is read.
 */
#include "engine/scene/loader.h"

#include "engine/base/log.h"
#include "engine/scene/world.h"

#include <algorithm>
#include <map>

namespace ff {

void ThrowDataError(const LoadContext& context, const YAML::Node& node, const std::string& what) {
    throw DataError(fmt::format("{}: {}", context.Where(node), what));
}

const FieldInfo* TypeInfo::FindField(const std::string& field) const {
    for (auto& info : fields)
        if (info.name == field) return &info;
    return nullptr;
}

const OperationInfo* TypeInfo::FindOperation(const std::string& operation) const {
    for (auto& info : operations)
        if (info.name == operation) return &info;
    return nullptr;
}

TypeRegistry& TypeRegistry::Global() {
    static TypeRegistry registry;
    return registry;
}

const TypeInfo* TypeRegistry::Find(const std::string& name) const {
    auto it = byName.find(name);
    return it == byName.end() ? nullptr : it->second.get();
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    auto it = byType.find(type);
    return it == byType.end() ? nullptr : it->second;
}

void FieldCodec<Colour>::Read(Colour& v, const YAML::Node& n, LoadContext& c) {
    if (n.IsScalar()) {
        auto text = n.Scalar();
        if (text.size() == 7 && text[0] == '#') {
            v = Colour::FromHex(static_cast<unsigned>(std::stoul(text.substr(1), nullptr, 16)));
            return;
        }
        ThrowDataError(c, n, "expected a colour '#rrggbb' or [r, g, b, a]");
    }
    if (!n.IsSequence() || (n.size() != 3 && n.size() != 4)) ThrowDataError(c, n, "expected [r, g, b, a]");
    FieldCodec<float>::Read(v.r, n[0], c);
    FieldCodec<float>::Read(v.g, n[1], c);
    FieldCodec<float>::Read(v.b, n[2], c);
    // With three numbers the alpha that `v` already had stays.
    if (n.size() == 4) FieldCodec<float>::Read(v.a, n[3], c);
}

void FieldCodec<TemplateRef>::Read(TemplateRef& v, const YAML::Node& n, LoadContext& c) {
    v.path = ReadScalar<std::string>(n, c, "a template path");
    // An empty path is accepted and loads nothing.
    if (v.path.empty()) return;
    LoadNamedYaml(c, n, v.path); // fails here, with this line, when the template is missing or broken
}

// Puts the place that names the file in front of the error from inside it, so the message shows
// both: who asked for the file and what went wrong there.
const YAML::Node& LoadNamedYaml(LoadContext& context, const YAML::Node& naming, const std::string& path) {
    try {
        return loader::LoadYaml(context.world, path);
    } catch (const DataError& error) {
        ThrowDataError(context, naming, error.what());
    }
}

void FieldCodec<LayerMask>::Read(LayerMask& v, const YAML::Node& n, LoadContext& c) {
    if (!n.IsSequence()) ThrowDataError(c, n, "expected a list of layer names");
    // Cleared first, so a list read again replaces the earlier one and an empty list gives a mask
    // of no layers. Layers 0 and 3 give 1 | 8 = 9.
    v.bits = 0;
    for (auto entry : n) {
        int layer = c.world.LayerIndex(ReadScalar<std::string>(entry, c, "a layer name"));
        if (layer < 0) ThrowDataError(c, entry, fmt::format("unknown layer '{}'", entry.Scalar()));
        v.bits |= 1u << layer;
    }
}

// Walks one path part at a time and gives null as soon as a step finds nothing. From an object,
// "../Door" goes to its parent and then to that parent's "Door". Empty parts and "." stay in
// place, so "A//B" and "A/B/" both lead to the same object as "A/B". An empty path gives null, and
// a leading '/' leaves `from` unused.
Object* ResolvePath(World& world, Object* from, const std::string& path) {
    if (path.empty()) return nullptr;
    if (path[0] == '/') return world.FindByPath(path.substr(1));
    Object* at = from;
    size_t start = 0;
    while (at && start <= path.size()) {
        size_t end = path.find('/', start);
        std::string part = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (part == "..")
            at = at->Parent();
        else if (part != "." && !part.empty())
            at = at->Find(part);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return at;
}

namespace loader {
namespace {

// A std::map keeps references to its values valid while others are added. The builders rely on
// this: they hold a file's root node while nested templates and includes load more files.
std::map<std::string, YAML::Node>& Cache() {
    static std::map<std::string, YAML::Node> cache;
    return cache;
}

// Created on first use, so sections can be registered even during static initialisation.
std::map<std::string, SectionBuilder>& Sections() {
    static std::map<std::string, SectionBuilder> sections;
    return sections;
}

// The keys an object node may have. `template` and `extends` are listed so that ApplyProperties()
// lets them pass; BuildNode() and BuildFromFile() have acted on them by then.
const std::vector<std::string> objectKeys{"name",       "tag",      "layer",    "active",
                                          "position",   "rotation", "mirrored", "scale",
                                          "components", "children", "template", "extends"};

// The template files being built right now, the innermost last, for finding templates that contain
// themselves.
std::vector<std::string>& TemplateStack() {
    static std::vector<std::string> stack;
    return stack;
}

void ApplyComponent(World& world, Object& object, const YAML::Node& node, LoadContext& context) {
    if (!node.IsMap() || !node["type"]) ThrowDataError(context, node, "a component needs a type");
    auto typeName = ReadScalar<std::string>(node["type"], context, "a component type");
    const TypeInfo* type = TypeRegistry::Global().Find(typeName);
    if (!type) ThrowDataError(context, node["type"], fmt::format("unknown component '{}'", typeName));
    // A component of the same type already on the object is changed rather than joined by a second
    // one. This is how a scene overrides single fields of a template's component; it also means
    // that two entries of one type in a list write to the same component.
    Component* component = nullptr;
    for (auto& existing : object.Components())
        if (existing->Type() == type) component = existing.get();
    if (!component) component = &object.AddComponent(type->create());
    (void)world;
    // Reference fields read below record `current` as the object their relative paths start from.
    Object* saved = context.current;
    context.current = &object;
    auto& given = context.givenFields[component];
    // Keeps the first place that mentioned the component; a missing required field is reported
    // there.
    if (given.first.empty()) given.first = context.Where(node);
    for (auto entry : node) {
        auto key = ReadScalar<std::string>(entry.first, context, "a field name");
        if (key == "type") continue;
        if (key == "enabled") {
            component->SetEnabled(ReadScalar<bool>(entry.second, context, "true or false"));
            continue;
        }
        const FieldInfo* field = type->FindField(key);
        if (!field) ThrowDataError(context, entry.first, fmt::format("{} has no field '{}'", typeName, key));
        field->read(*component, entry.second, context);
        // The set grows over all layers, so a required field given by the template need not be
        // repeated by the scene.
        given.second.insert(key);
    }
    context.current = saved;
}

// Applies one layer of values to an object, and may run several times on the same one: for the
// base file, the file extending it and the node using it. Keys a layer lacks leave the earlier
// values alone. The order of the steps is the one written here, not the order of keys in the file.
void ApplyProperties(World& world, Object& object, const YAML::Node& node, LoadContext& context) {
    if (!node.IsMap()) ThrowDataError(context, node, "expected an object");
    // All keys are checked before anything is applied, so a misspelt key stops the load with this
    // node's values still unapplied.
    for (auto entry : node) {
        auto key = ReadScalar<std::string>(entry.first, context, "an object key");
        if (std::find(objectKeys.begin(), objectKeys.end(), key) == objectKeys.end())
            ThrowDataError(context, entry.first, fmt::format("unknown object key '{}'", key));
    }
    if (auto n = node["name"]) object.SetName(ReadScalar<std::string>(n, context, "a name"));
    if (auto n = node["tag"]) object.tag = ReadScalar<std::string>(n, context, "a tag");
    if (auto n = node["layer"]) {
        int layer = world.LayerIndex(ReadScalar<std::string>(n, context, "a layer name"));
        if (layer < 0) ThrowDataError(context, n, fmt::format("unknown layer '{}'", n.Scalar()));
        object.layer = layer;
    }
    if (auto n = node["active"]) object.SetActive(ReadScalar<bool>(n, context, "true or false"));
    Vec2 v;
    if (auto n = node["position"]) FieldCodec<Vec2>::Read(v, n, context), object.SetLocalPosition(v);
    if (auto n = node["scale"]) FieldCodec<Vec2>::Read(v, n, context), object.SetLocalScale(v);
    if (auto n = node["rotation"]) object.SetLocalRotation(ReadScalar<float>(n, context, "degrees"));
    if (auto n = node["mirrored"]) object.SetMirrored(ReadScalar<bool>(n, context, "true or false"));
    if (auto list = node["components"]) {
        if (!list.IsSequence()) ThrowDataError(context, list, "components must be a list");
        for (auto component : list) ApplyComponent(world, object, component, context);
    }
    if (auto list = node["children"]) {
        if (!list.IsSequence()) ThrowDataError(context, list, "children must be a list");
        for (auto child : list) {
            // A child with a name and no template edits the child already found under that name,
            // so a scene can adjust a "Wheel" that came with a template. When none is found, or
            // the child names a template, a new child is built.
            Object* existing = nullptr;
            if (child.IsMap() && child["name"] && !child["template"])
                existing = object.Find(ReadScalar<std::string>(child["name"], context, "a name"));
            if (existing)
                ApplyProperties(world, *existing, child, context);
            else
                BuildNode(world, child, &object, context);
        }
    }
}

// Builds the object a template file describes. `at` is the node that names the file and is used
// for error positions; it is not a scalar when the request came from code.
Object* BuildFromFile(World& world, const std::string& path, Object* parent, LoadContext& context,
                      const YAML::Node& at) {
    auto& stack = TemplateStack();
    // If A extends B and B has a child with template A, the stack holds A and B when A comes up
    // again, and the load stops instead of recursing without end.
    if (std::find(stack.begin(), stack.end(), path) != stack.end())
        ThrowDataError(context, at, fmt::format("template '{}' contains itself", path));
    stack.push_back(path);
    // Pops on exceptions too. The stack outlives the load, so a path left behind by a failed one
    // would make the next use of that template look like a cycle.
    struct Pop {
        ~Pop() { TemplateStack().pop_back(); }
    } pop;
    const YAML::Node& root = at.IsScalar() ? LoadNamedYaml(context, at, path) : LoadYaml(world, path);
    // Entered after loading, so that a failure to load still points at the file that names this
    // one.
    FileScope scope(context, path);
    // With `extends` the base file creates the object and this file's values go on top. Otherwise
    // the object is named after the file: "props/crate.yaml" gives "crate", and a path with no '/'
    // works as well because npos + 1 wraps to 0.
    Object* object = nullptr;
    if (auto base = root["extends"])
        object = BuildFromFile(world, ReadScalar<std::string>(base, context, "a template path"), parent,
                               context, base);
    else
        object = &world.CreateObject(path.substr(path.rfind('/') + 1, path.rfind('.') - path.rfind('/') - 1),
                                     parent);
    ApplyProperties(world, *object, root, context);
    return object;
}

/// A scene with no section of a key that an included file gives (a test scene over a shared stretch of
/// ground) takes the last such section as its own; the earlier ones still merge into it.
void BuildInheritedSections(World& world, const YAML::Node& root, LoadContext& context,
                            std::vector<Object*>& roots) {
    for (auto& [key, sections] : context.included) {
        // If included files A and B both give a section and the scene does not, B's is built here
        // and A's stays in the list for the builder to merge.
        if (root[key] || sections.empty()) continue;
        // Copied and taken off the list before the builder runs, or the section would still be
        // listed as one to merge into itself.
        LoadContext::IncludedSection own = sections.back();
        sections.pop_back();
        FileScope scope(context, own.file);
        // at() finds the key, since BuildSceneFile() stores sections under registered keys only.
        Sections().at(key)(world, own.node, context, roots);
    }
}

/// Builds a scene file's included files first (their objects, their sections kept for the scene's own to
/// merge), then its objects and sections in file order.
void BuildSceneFile(World& world, const std::string& path, LoadContext& context, std::vector<Object*>& roots,
                    std::vector<std::string>& chain) {
    const YAML::Node& root = LoadYaml(world, path);
    FileScope scope(context, path);
    if (!root.IsMap() && !root.IsNull()) ThrowDataError(context, root, "a scene is a map of sections");
    chain.push_back(path);
    // The chain already holds this file, so a length above 1 means that another scene included it.
    bool included = chain.size() > 1;
    if (auto list = root["include"]) {
        if (!list.IsSequence()) ThrowDataError(context, list, "include is a list of scene files");
        for (auto entry : list) {
            auto file = ReadScalar<std::string>(entry, context, "a scene file");
            // The chain holds just the files between the outermost scene and this one. A file
            // reached along two separate branches is therefore no cycle, and its objects are built
            // each time.
            if (std::find(chain.begin(), chain.end(), file) != chain.end())
                ThrowDataError(context, entry, fmt::format("'{}' includes itself", file));
            // Checked here so that a missing file is reported at the include entry that names it.
            if (!world.ReadAsset(file))
                ThrowDataError(context, entry, fmt::format("no scene file '{}'", file));
            BuildSceneFile(world, file, context, roots, chain);
        }
    }
    for (auto entry : root) {
        auto key = ReadScalar<std::string>(entry.first, context, "a section name");
        if (key == "include") continue;
        if (key == "objects") {
            // A bare `objects:` with nothing under it reads as null and counts as an empty list.
            if (!entry.second.IsSequence() && !entry.second.IsNull())
                ThrowDataError(context, entry.second, "objects must be a list");
            for (auto node : entry.second) roots.push_back(BuildNode(world, node, nullptr, context));
        } else if (auto it = Sections().find(key); it == Sections().end()) {
            ThrowDataError(context, entry.first, fmt::format("unknown scene section '{}'", key));
        } else if (included) {
            // Kept with its file name, so that errors found when it is used later can point at the
            // right file.
            context.included[key].push_back({path, entry.second});
        } else {
            it->second(world, entry.second, context, roots);
        }
    }
    // Left to the outermost scene, after its own sections, when the sections of all included files
    // have been gathered.
    if (!included) BuildInheritedSections(world, root, context, roots);
    // The chain belongs to a single BuildScene() call, so unlike the template stack it needs no
    // clean-up after an exception.
    chain.pop_back();
}

} // namespace

// The reference stays good until ClearCache(). A file that is missing or fails to parse is not
// cached, because the parse comes before the map entry is made, so a later call reads it again.
const YAML::Node& LoadYaml(World& world, const std::string& path) {
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    auto text = world.ReadAsset(path);
    if (!text) throw DataError(fmt::format("{}: file not found", path));
    try {
        return cache[path] = YAML::Load(*text);
    } catch (const YAML::Exception& error) {
        throw DataError(fmt::format("{}:{}: {}", path, error.mark.line + 1, error.msg));
    }
}

// Ends the life of every reference LoadYaml() has returned, so it must not run while a build is
// under way.
void ClearCache() { Cache().clear(); }

// Registering a key again replaces its builder.
void RegisterSection(const std::string& key, SectionBuilder builder) { Sections()[key] = std::move(builder); }

// A template is built completely, with its children and components, before this node's own keys
// are applied over it. Without a template the object is called "Object" unless the node names it.
Object* BuildNode(World& world, const YAML::Node& node, Object* parent, LoadContext& context) {
    if (!node.IsMap()) ThrowDataError(context, node, "expected an object");
    Object* object;
    if (auto path = node["template"])
        object = BuildFromFile(world, ReadScalar<std::string>(path, context, "a template path"), parent,
                               context, path);
    else
        object = &world.CreateObject("Object", parent);
    ApplyProperties(world, *object, node, context);
    return object;
}

// Must run after the last object is built, as a path may lead to an object that comes later in the
// file or in another file. Binding writes straight into the component fields, and the first
// reference that fails ends the load.
void ResolveFixups(LoadContext& context) {
    for (auto& fixup : context.fixups) {
        Object* target = ResolvePath(context.world, fixup.from, fixup.path);
        if (!target)
            throw DataError(fmt::format("{}:{}: nothing at path '{}' from '{}'", fixup.file, fixup.line,
                                        fixup.path, fixup.from ? fixup.from->Path() : "?"));
        if (!fixup.bind(target))
            throw DataError(fmt::format("{}:{}: '{}' lacks the component this field needs", fixup.file,
                                        fixup.line, target->Path()));
    }
    context.fixups.clear();
    // Checked last, when each layer has had its chance to give the field. What counts is that the
    // key was written, not which value it had.
    for (auto& [component, given] : context.givenFields)
        for (auto& field : component->Type()->fields)
            if (field.required && !given.second.count(field.name))
                throw DataError(
                    fmt::format("{}: {} needs '{}'", given.first, component->TypeName(), field.name));
    context.givenFields.clear();
}

/// Runs `build`, turning a YAML fault that no check above caught (a node of a shape nobody expected, read
/// deep in a field) into a data error at the file being read, so that bad data never ends the game.
template <typename Build> auto AsDataErrors(LoadContext& context, Build&& build) {
    try {
        return build();
    } catch (const YAML::Exception& error) {
        throw DataError(fmt::format("{}:{}: {}", context.file, error.mark.line + 1, error.msg));
    }
}

Object* BuildTemplate(World& world, const std::string& path, Object* parent) {
    LoadContext context(world, path);
    return AsDataErrors(context, [&] {
        // An empty node: no file names this template, so BuildFromFile() loads it without adding a
        // naming place to errors.
        YAML::Node here;
        Object* root = BuildFromFile(world, path, parent, context, here);
        ResolveFixups(context);
        return root;
    });
}

std::vector<Object*> BuildScene(World& world, const std::string& path) {
    LoadContext context(world, path);
    return AsDataErrors(context, [&] {
        std::vector<Object*> roots;
        std::vector<std::string> chain;
        BuildSceneFile(world, path, context, roots, chain);
        // Runs once for the whole scene, so included files, templates and the scene itself can
        // refer to each other's objects.
        ResolveFixups(context);
        return roots;
    });
}

} // namespace loader
} // namespace ff
