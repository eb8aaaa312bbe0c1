#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/schema.h"

namespace ff {

enum class LightKind { Point, Global };
template <> struct EnumNames<LightKind> {
    static constexpr std::pair<const char*, LightKind> names[] = {{"point", LightKind::Point},
                                                                  {"global", LightKind::Global}};
};

/// A light in the world. A point light shines from its object's position: at full strength out to
/// `innerRadius`, fading to nothing at `outerRadius`, and casts shadows behind the shadow casters it reaches
/// when `shadowsEnabled`. A global light is the scene's ambient light: the colour everything takes where no
/// point light reaches. A scene with any light is drawn dark where no light falls; one without any is drawn
/// as it is.
class Light2D : public Component {
public:
    static void Describe(Schema<Light2D>& schema) {
        schema.Field("kind", &Light2D::kind)
            .Field("colour", &Light2D::colour)
            .Field("intensity", &Light2D::intensity)
            .Field("innerRadius", &Light2D::innerRadius)
            .Field("outerRadius", &Light2D::outerRadius)
            .Field("falloff", &Light2D::falloff)
            .Field("shadowsEnabled", &Light2D::shadowsEnabled)
            .Field("shadowIntensity", &Light2D::shadowIntensity);
    }

    LightKind kind = LightKind::Point;
    Colour colour;
    float intensity = 1;
    float innerRadius = 0; // units, at full strength
    float outerRadius = 4; // units, where it has faded out
    float falloff = 1;     // the fade's exponent: 1 fades evenly, more keeps the light near its middle
    bool shadowsEnabled = false;
    float shadowIntensity = 1; // 0..1: the share of this light that a shadow takes away

    /// Whether this light would cut shadows now.
    bool CastsShadows() const { return kind == LightKind::Point && shadowsEnabled && shadowIntensity > 0; }
    /// What it adds at `distance` units from its middle, 0..1 of its colour times its intensity.
    float Strength(float distance) const;

    void OnEnable() override;
    void OnDisable() override;
    void DrawOutlines(DebugDraw& draw) const override;
};

} // namespace ff
