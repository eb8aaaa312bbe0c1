#pragma once

#include "engine/scene/schema.h"

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace ff {

class World;

/// What reading one asset file needs: where errors point, and the references to resolve once every object
/// of the file exists.
class LoadContext {
public:
    LoadContext(World& owner, std::string fileName) : world(owner), file(std::move(fileName)) {}

    World& world;
    std::string file;
    Object* current = nullptr; // the object whose component is being read

    struct Fixup {
        Object* from;
        std::string path;
        std::string file; // where the reference is written, a nested template's own file included
        int line;
        std::function<bool(Object*)> bind; // false when the target lacks what the field needs
        const void* target = nullptr;      // the field it writes
    };
    std::vector<Fixup> fixups;

    /// Drops the references still to be bound into the bytes [begin, end): a field read again (a scene
    /// overriding its template's list, say) replaces what the earlier read would have written there, and a
    /// list read again may have moved its elements.
    void ForgetFixupsWithin(const void* begin, const void* end) {
        auto from = reinterpret_cast<std::uintptr_t>(begin), to = reinterpret_cast<std::uintptr_t>(end);
        std::erase_if(fixups, [&](const Fixup& f) {
            auto at = reinterpret_cast<std::uintptr_t>(f.target);
            return at >= from && at < to;
        });
    }

    /// Fields each component was given, to report required ones left unset.
    std::map<Component*, std::pair<std::string, std::set<std::string>>> givenFields;

    /// Sections of the files a scene includes, by key, in include order, for the scene's own section of that
    /// key to merge.
    struct IncludedSection {
        std::string file;
        YAML::Node node;
    };
    std::map<std::string, std::vector<IncludedSection>> included;

    std::string Where(const YAML::Node& node) const {
        return fmt::format("{}:{}", file, node.Mark().line + 1);
    }
};

/// Points errors at another file while it is read, and back when done.
class FileScope {
public:
    FileScope(LoadContext& c, const std::string& file) : context(c), saved(c.file) { c.file = file; }
    ~FileScope() { context.file = saved; }
    FileScope(const FileScope&) = delete;
    FileScope& operator=(const FileScope&) = delete;

private:
    LoadContext& context;
    std::string saved;
};

template <typename V> V ReadScalar(const YAML::Node& node, LoadContext& context, const char* what) {
    if (!node.IsScalar()) ThrowDataError(context, node, fmt::format("expected {}", what));
    try {
        return node.as<V>();
    } catch (const YAML::Exception&) {
        ThrowDataError(context, node, fmt::format("expected {}, found '{}'", what, node.Scalar()));
    }
}

template <> struct FieldCodec<int> {
    static void Read(int& v, const YAML::Node& n, LoadContext& c) { v = ReadScalar<int>(n, c, "an integer"); }
};
template <> struct FieldCodec<float> {
    static void Read(float& v, const YAML::Node& n, LoadContext& c) {
        v = ReadScalar<float>(n, c, "a number");
        if (!std::isfinite(v)) ThrowDataError(c, n, "expected a finite number");
    }
};
template <> struct FieldCodec<bool> {
    static void Read(bool& v, const YAML::Node& n, LoadContext& c) {
        v = ReadScalar<bool>(n, c, "true or false");
    }
};
template <> struct FieldCodec<std::string> {
    static void Read(std::string& v, const YAML::Node& n, LoadContext& c) {
        v = ReadScalar<std::string>(n, c, "a text");
    }
};
template <> struct FieldCodec<Vec2> {
    static void Read(Vec2& v, const YAML::Node& n, LoadContext& c) {
        if (!n.IsSequence() || n.size() != 2) ThrowDataError(c, n, "expected [x, y]");
        FieldCodec<float>::Read(v.x, n[0], c);
        FieldCodec<float>::Read(v.y, n[1], c);
    }
};
template <> struct FieldCodec<Vec3> {
    static void Read(Vec3& v, const YAML::Node& n, LoadContext& c) {
        if (!n.IsSequence() || n.size() != 3) ThrowDataError(c, n, "expected [x, y, z]");
        FieldCodec<float>::Read(v.x, n[0], c);
        FieldCodec<float>::Read(v.y, n[1], c);
        FieldCodec<float>::Read(v.z, n[2], c);
    }
};
template <> struct FieldCodec<Colour> { static void Read(Colour& v, const YAML::Node& n, LoadContext& c); };
template <> struct FieldCodec<TemplateRef> {
    static void Read(TemplateRef& v, const YAML::Node& n, LoadContext& c);
};
template <> struct FieldCodec<LayerMask> {
    static void Read(LayerMask& v, const YAML::Node& n, LoadContext& c);
};
template <typename V> struct FieldCodec<std::vector<V>> {
    static void Read(std::vector<V>& v, const YAML::Node& n, LoadContext& c) {
        if (!n.IsSequence()) ThrowDataError(c, n, "expected a list");
        c.ForgetFixupsWithin(v.data(), v.data() + v.size());
        v.clear();
        v.resize(n.size());
        for (size_t i = 0; i < n.size(); ++i) FieldCodec<V>::Read(v[i], n[i], c);
    }
};

/// Enumerations: EnumNames<E>::names lists {"Name", value} pairs.
template <typename E> struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static void Read(E& v, const YAML::Node& n, LoadContext& c) {
        auto text = ReadScalar<std::string>(n, c, "a name");
        for (auto& [name, value] : EnumNames<E>::names)
            if (text == name) {
                v = value;
                return;
            }
        ThrowDataError(c, n, fmt::format("unknown value '{}'", text));
    }
};

/// Records with a static Describe(RecordSchema<R>&).
template <typename R>
struct FieldCodec<R, std::void_t<decltype(R::Describe(std::declval<RecordSchema<R>&>()))>> {
    static void Read(R& v, const YAML::Node& n, LoadContext& c) {
        if (!n.IsMap()) ThrowDataError(c, n, "expected a record");
        RecordSchema<R> schema;
        R::Describe(schema);
        for (auto entry : n) {
            auto key = entry.first.as<std::string>();
            bool known = false;
            for (auto& [name, reader] : schema.readers)
                if (name == key) {
                    reader(v, entry.second, c);
                    known = true;
                }
            if (!known) ThrowDataError(c, entry.first, fmt::format("unknown field '{}'", key));
        }
    }
};

/// Finds the object a path names, relative to `from`: "Child/Grandchild", "../Sibling", "/Root/Child", "."
/// for itself.
Object* ResolvePath(World& world, Object* from, const std::string& path);

/// The component of type T on an object; defined with Object.
template <typename T> T* ComponentOf(Object* object);

/// References to objects and components are resolved once the whole file is built.
template <typename T> struct FieldCodec<Ref<T>> {
    static void Read(Ref<T>& v, const YAML::Node& n, LoadContext& c) {
        auto path = ReadScalar<std::string>(n, c, "a path");
        Ref<T>* target = &v;
        c.ForgetFixupsWithin(target, target + 1);
        c.fixups.push_back({c.current, path, c.file, n.Mark().line + 1,
                            [target](Object* object) {
                                if constexpr (std::is_same_v<T, Object>) {
                                    *target = object;
                                    return true;
                                } else {
                                    T* found = ComponentOf<T>(object);
                                    *target = found;
                                    return found != nullptr;
                                }
                            },
                            target});
    }
};

} // namespace ff
