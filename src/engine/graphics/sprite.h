#pragma once

#include "engine/base/math.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite_material.h"
#include "engine/scene/schema.h"

namespace ff {

struct SpriteFrame;

/// A sprite named by its art path ("fern-valley/decor/fern"), checked against the baked atlases when loaded.
struct SpriteName {
    std::string name;
};
template <> struct FieldCodec<SpriteName> {
    static void Read(SpriteName& v, const YAML::Node& n, LoadContext& c);
};

/// Draws one sprite at its object's pivot. Sorted by layer, then order.
class Sprite : public Drawable {
public:
    static void Describe(Schema<Sprite>& schema) {
        schema.Field("sprite", &Sprite::sprite)
            .Field("colour", &Sprite::colour)
            .Field("flipX", &Sprite::flipX)
            .Field("sortingLayer", &Sprite::sortingLayer)
            .Field("order", &Sprite::order)
            .Field("flash", &Sprite::flash)
            .Field("material", &Sprite::material);
    }

    void SetSprite(const std::string& name);
    const std::string& SpriteNameText() const { return sprite.name; }
    const SpriteFrame* Frame() const;

    Colour colour;
    bool flipX = false;
    int sortingLayer = 0; // backdrop < 0 < foreground
    int order = 0;
    float flash = 0;         // 0..1 towards white
    SpriteMaterial material; // this sprite's own parameters; the bending ones bend it

    void Awake() override;
    void Emit(DrawContext& context) const override;
    int SortingLayer() const override { return sortingLayer; }
    int Order() const override { return order; }

private:
    SpriteName sprite;
    mutable const SpriteFrame* frame = nullptr;
};

} // namespace ff
