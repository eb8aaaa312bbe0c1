#pragma once

#include "engine/base/data_error.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <fmt/format.h>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>
#include <yaml-cpp/yaml.h>

namespace ff {

class Object;
class LoadContext;

/// A template named by its asset path, instantiated at run time.
struct TemplateRef {
    std::string path;
    bool Empty() const { return path.empty(); }
};

/// A set of physics layers, read as a list of layer names.
struct LayerMask {
    uint32_t bits = 0;
    bool Has(int layer) const { return layer >= 0 && layer < 32 && (bits >> layer & 1u); }
};

/// Arguments an operation may take when called from data (buttons, animation events, delayed calls).
struct OperationArgument {
    enum class Kind { None, Int, Float, String } kind = Kind::None;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

struct FieldInfo {
    std::string name;
    std::function<void(Component&, const YAML::Node&, LoadContext&)> read;
    bool required = false;
};

struct OperationInfo {
    std::string name;
    OperationArgument::Kind argument = OperationArgument::Kind::None;
    std::function<void(Component&, const OperationArgument&)> call;
};

/// What data may know of a component type: its name, fields and operations.
struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;

    const FieldInfo* FindField(const std::string& field) const;
    const OperationInfo* FindOperation(const std::string& operation) const;
};

/// Every component type the game and engine register, by name and by C++ type.
class TypeRegistry {
public:
    static TypeRegistry& Global();
    template <typename T> void Register(const std::string& name);
    const TypeInfo* Find(const std::string& name) const;
    const TypeInfo* Find(std::type_index type) const;
    const std::map<std::string, std::unique_ptr<TypeInfo>>& All() const { return byName; }

private:
    std::map<std::string, std::unique_ptr<TypeInfo>> byName;
    std::map<std::type_index, const TypeInfo*> byType;
};

/// Converts YAML to field values. Specialised for every type a field may have.
template <typename V, typename = void> struct FieldCodec;

/// Names of an enumeration's values for data, declared beside the enumeration.
template <typename E> struct EnumNames;

[[noreturn]] void ThrowDataError(const LoadContext& context, const YAML::Node& node, const std::string& what);
/// Loads the YAML file that `naming` names; a missing or broken file is reported at `naming`'s line too.
const YAML::Node& LoadNamedYaml(LoadContext& context, const YAML::Node& naming, const std::string& path);

/// The Describe(Schema<T>&) of each component opens its fields and operations to data.
template <typename T> class Schema {
public:
    explicit Schema(TypeInfo& described) : info(described) {}

    template <typename V, typename C> Schema& Field(const std::string& name, V C::*member) {
        info.fields.push_back({name,
                               [member](Component& component, const YAML::Node& node, LoadContext& context) {
                                   FieldCodec<V>::Read(static_cast<T&>(component).*member, node, context);
                               },
                               false});
        return *this;
    }
    /// A reference the data must set.
    template <typename V, typename C> Schema& Required(const std::string& name, V C::*member) {
        Field(name, member);
        info.fields.back().required = true;
        return *this;
    }
    /// A list the data must give, with at least one entry; an empty one is reported where it is written.
    template <typename V, typename C>
    Schema& RequiredList(const std::string& name, std::vector<V> C::*member) {
        Required(name, member);
        info.fields.back().read = [member, name](Component& component, const YAML::Node& node,
                                                 LoadContext& context) {
            std::vector<V>& list = static_cast<T&>(component).*member;
            FieldCodec<std::vector<V>>::Read(list, node, context);
            if (list.empty())
                ThrowDataError(context, node, fmt::format("'{}' needs at least one entry", name));
        };
        return *this;
    }
    template <typename C> Schema& Operation(const std::string& name, void (C::*method)()) {
        info.operations.push_back(
            {name, OperationArgument::Kind::None,
             [method](Component& c, const OperationArgument&) { (static_cast<T&>(c).*method)(); }});
        return *this;
    }
    template <typename C> Schema& Operation(const std::string& name, void (C::*method)(int)) {
        info.operations.push_back(
            {name, OperationArgument::Kind::Int, [method](Component& c, const OperationArgument& a) {
                 (static_cast<T&>(c).*method)(a.intValue);
             }});
        return *this;
    }
    template <typename C> Schema& Operation(const std::string& name, void (C::*method)(float)) {
        info.operations.push_back(
            {name, OperationArgument::Kind::Float, [method](Component& c, const OperationArgument& a) {
                 (static_cast<T&>(c).*method)(a.floatValue);
             }});
        return *this;
    }
    template <typename C> Schema& Operation(const std::string& name, void (C::*method)(const std::string&)) {
        info.operations.push_back(
            {name, OperationArgument::Kind::String, [method](Component& c, const OperationArgument& a) {
                 (static_cast<T&>(c).*method)(a.stringValue);
             }});
        return *this;
    }
    /// Takes the fields and operations of a base class that has its own Describe.
    template <typename B> Schema& Base() {
        Schema<B> base(info);
        B::Describe(base);
        return *this;
    }

private:
    TypeInfo& info;
};

template <typename T> void TypeRegistry::Register(const std::string& name) {
    auto info = std::make_unique<TypeInfo>();
    info->name = name;
    info->type = typeid(T);
    info->create = [] { return std::make_unique<T>(); };
    Schema<T> schema(*info);
    T::Describe(schema);
    byType[typeid(T)] = info.get();
    byName[name] = std::move(info);
}

/// A record inside a component (a list entry, a table row): read field by field like a component.
template <typename R> class RecordSchema {
public:
    using Reader = std::function<void(R&, const YAML::Node&, LoadContext&)>;
    template <typename V> RecordSchema& Field(const std::string& name, V R::*member) {
        readers.emplace_back(name, [member](R& record, const YAML::Node& node, LoadContext& context) {
            FieldCodec<V>::Read(record.*member, node, context);
        });
        return *this;
    }
    std::vector<std::pair<std::string, Reader>> readers;
};

} // namespace ff

#include "engine/scene/load_context.h" // the field codecs
