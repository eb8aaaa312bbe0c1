#pragma once

#include "engine/base/math.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_material.h"
#include "engine/scene/schema.h"

#include <string>

namespace ff {

/// How a mesh is coloured. The mesh's texture coordinates span the picture (none: flat colour); the colour
/// runs from `bottomColour` at the picture's foot (v = 0) to `colour` at its top (v = 1) and tints it.
///
/// The top edge (the edges whose two ends both have v = 1) may carry a band of `surfaceColour` that fades
/// out `_SurfaceDepth` units below it, and a line of `edgeColour` `_EdgeWidth` units thick; a colour with no
/// opacity draws nothing. The top edge's vertices ripple up and down by up to `_WaveHeight` units in waves
/// `_WaveLength` units long that travel `_WaveSpeed` units a second, in game time.
class MeshMaterial {
public:
    SpriteName sprite;
    Colour colour;
    Colour bottomColour;
    Colour surfaceColour{1, 1, 1, 0};
    Colour edgeColour{1, 1, 1, 0};

    /// A named float; 0 for one the material does not have.
    float Get(const std::string& name) const { return floats.Get(name); }
    void Set(const std::string& name, float value) { floats.Set(name, value); }

    /// Height of the idle ripple at world x, time `seconds`; 0 without `_WaveHeight`.
    float Ripple(float x, float seconds) const;

private:
    friend struct FieldCodec<MeshMaterial>;
    SpriteMaterial floats;
    bool bottomGiven = false; // until it is, the bottom follows `colour`
};

/// `{ sprite, colour, bottomColour, surfaceColour, edgeColour, floats: { name: value } }`, all optional;
/// until a `bottomColour` is given it follows `colour`.
template <> struct FieldCodec<MeshMaterial> {
    static void Read(MeshMaterial& v, const YAML::Node& n, LoadContext& c);
};

} // namespace ff
