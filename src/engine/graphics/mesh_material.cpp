#include "engine/graphics/mesh_material.h"

#include "engine/scene/load_context.h"

#include <cmath>

namespace ff {

namespace {
// The idle ripple is two waves crossing, so that it never looks like one regular sine.
constexpr float SecondWaveShare = 0.35f;  // of the height
constexpr float SecondWaveLength = 0.53f; // of the first wave's length
constexpr float SecondWaveSpeed = -0.7f;  // of the first wave's speed; it runs the other way
constexpr float MinWaveLength = 0.01f;    // units; shorter waves are taken as this long
} // namespace

float MeshMaterial::Ripple(float x, float seconds) const {
    float height = floats.Get("_WaveHeight");
    if (height == 0) return 0;
    float length = std::max(floats.Get("_WaveLength"), MinWaveLength);
    float speed = floats.Get("_WaveSpeed");
    auto wave = [&](float waveLength, float waveSpeed) {
        return std::sin(2 * Pi * (x - waveSpeed * seconds) / waveLength);
    };
    return height * ((1 - SecondWaveShare) * wave(length, speed) +
                     SecondWaveShare * wave(length * SecondWaveLength, speed * SecondWaveSpeed));
}

void FieldCodec<MeshMaterial>::Read(MeshMaterial& v, const YAML::Node& n, LoadContext& c) {
    if (!n.IsMap()) ThrowDataError(c, n, "expected a material: { colour: ..., floats: {...} }");
    for (auto entry : n) {
        auto key = entry.first.as<std::string>();
        if (key == "sprite") {
            FieldCodec<SpriteName>::Read(v.sprite, entry.second, c);
        } else if (key == "colour") {
            FieldCodec<Colour>::Read(v.colour, entry.second, c);
        } else if (key == "bottomColour") {
            FieldCodec<Colour>::Read(v.bottomColour, entry.second, c);
            v.bottomGiven = true;
        } else if (key == "surfaceColour") {
            FieldCodec<Colour>::Read(v.surfaceColour, entry.second, c);
        } else if (key == "edgeColour") {
            FieldCodec<Colour>::Read(v.edgeColour, entry.second, c);
        } else if (key == "floats") {
            if (!entry.second.IsMap())
                ThrowDataError(c, entry.second, "expected parameter names with numbers");
            for (auto parameter : entry.second) {
                float value = 0;
                FieldCodec<float>::Read(value, parameter.second, c);
                v.Set(parameter.first.as<std::string>(), value);
            }
        } else {
            ThrowDataError(c, entry.first, fmt::format("unknown field '{}'", key));
        }
    }
    if (!v.bottomGiven) v.bottomColour = v.colour;
}

} // namespace ff
