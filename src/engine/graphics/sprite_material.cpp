/*
 * Keeps a sprite's named parameters in a small list and adds them up into one sideways bend. Set
 * and SetReach each write one half of a parameter and create it if needed, so value and reach can
 * arrive in either order.
 */
#include "engine/graphics/sprite_material.h"

namespace ff {

// The pointer holds only until a parameter is added, since the vector may then move its contents.
SpriteMaterial::Parameter* SpriteMaterial::Find(const std::string& name) {
    for (auto& parameter : parameters)
        if (parameter.name == name) return &parameter;
    return nullptr;
}

const SpriteMaterial::Parameter* SpriteMaterial::Find(const std::string& name) const {
    for (auto& parameter : parameters)
        if (parameter.name == name) return &parameter;
    return nullptr;
}

float SpriteMaterial::Get(const std::string& name) const {
    const Parameter* parameter = Find(name);
    return parameter ? parameter->value : 0;
}

void SpriteMaterial::Set(const std::string& name, float value) {
    if (Parameter* parameter = Find(name))
        parameter->value = value;
    else
        parameters.push_back({name, value, 0});
}

// A parameter first named here has value 0, so it bends nothing until Set gives it one.
void SpriteMaterial::SetReach(const std::string& name, float reach) {
    if (Parameter* parameter = Find(name))
        parameter->reach = reach;
    else
        parameters.push_back({name, 0, reach});
}

// Opposite signs cancel: values 0.5 and -0.2 with reaches 0.4 and 0.5 give 0.2 - 0.1 = 0.1.
float SpriteMaterial::Bend() const {
    float bend = 0;
    for (auto& parameter : parameters) bend += parameter.value * parameter.reach;
    return bend;
}

void FieldCodec<SpriteMaterial>::Read(SpriteMaterial& v, const YAML::Node& n, LoadContext& c) {
    if (!n.IsMap()) ThrowDataError(c, n, "expected a material: { floats: {...}, bend: {...} }");
    for (auto entry : n) {
        auto key = entry.first.as<std::string>();
        if (key != "floats" && key != "bend")
            ThrowDataError(c, entry.first, fmt::format("unknown field '{}'", key));
        if (!entry.second.IsMap()) ThrowDataError(c, entry.second, "expected parameter names with numbers");
        // A name under both keys ends up as one parameter, whichever key comes first.
        for (auto parameter : entry.second) {
            auto name = parameter.first.as<std::string>();
            float value = 0;
            FieldCodec<float>::Read(value, parameter.second, c);
            if (key == "floats")
                v.Set(name, value);
            else
                v.SetReach(name, value);
        }
    }
}

} // namespace ff
