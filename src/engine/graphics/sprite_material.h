#pragma once

#include "engine/scene/schema.h"

#include <string>
#include <vector>

namespace ff {

/// A sprite's own named float parameters, which code sets at run time ("how far this plant sways"). The
/// renderer reads the bending ones as a bend: the picture's top shifts sideways by each parameter times its
/// reach, its foot (the height of its pivot) stays put, and what lies between follows a smooth curve.
class SpriteMaterial {
public:
    struct Parameter {
        std::string name;
        float value = 0;
        float reach = 0; // units the top shifts per unit of the value; 0 does not bend
    };

    /// The parameter's value; 0 for one the material does not have.
    float Get(const std::string& name) const;
    /// Sets a parameter, adding it (without reach) if it is new.
    void Set(const std::string& name, float value);
    void SetReach(const std::string& name, float reach);
    /// Units the top of the picture shifts sideways, in its own units (positive to the right as drawn).
    float Bend() const;

private:
    Parameter* Find(const std::string& name);
    const Parameter* Find(const std::string& name) const;

    std::vector<Parameter> parameters;
};

/// `{ floats: { name: value }, bend: { name: reach } }`; either may be left out.
template <> struct FieldCodec<SpriteMaterial> {
    static void Read(SpriteMaterial& v, const YAML::Node& n, LoadContext& c);
};

} // namespace ff
