/*
 * Resolves a sprite's name to an atlas frame and draws that frame at its object's world matrix.
 * Frame() looks the name up on first use and keeps the pointer until Awake or SetSprite clears it,
 * so Emit does not search the atlas every time.
 */
#include "engine/graphics/sprite.h"

#include "engine/graphics/sprite_atlas.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace ff {

void FieldCodec<SpriteName>::Read(SpriteName& v, const YAML::Node& n, LoadContext& c) {
    v.name = ReadScalar<std::string>(n, c, "a sprite name");
    auto* atlas = c.world.FindSystem<SpriteAtlas>();
    if (atlas && !v.name.empty() && !atlas->Find(v.name))
        ThrowDataError(c, n, fmt::format("unknown sprite '{}'", v.name));
}

void Sprite::Awake() { frame = nullptr; }

void Sprite::SetSprite(const std::string& name) {
    if (sprite.name == name) return;
    sprite.name = name;
    frame = nullptr;
}

const SpriteFrame* Sprite::Frame() const {
    // A failed lookup leaves null, so the next call tries again.
    if (!frame && !sprite.name.empty())
        if (auto* atlas = GetWorld().FindSystem<SpriteAtlas>()) frame = atlas->Find(sprite.name);
    return frame;
}

void Sprite::Emit(DrawContext& context) const {
    const SpriteFrame* f = Frame();
    if (!f) return;
    const Affine& m = GetObject().WorldMatrix();
    float bend = material.Bend();
    // A radius around the pivot that covers rotation, scale and bend while the pivot lies within
    // the picture: a 2 by 3 frame bending 0.5 under the identity matrix gets 3.5.
    float reach = (std::max(f->size.x, f->size.y) + std::abs(bend)) *
                  std::max(std::abs(m.a) + std::abs(m.c), std::abs(m.b) + std::abs(m.d));
    Rect bounds{m.offset - Vec2(reach, reach), m.offset + Vec2(reach, reach)};
    if (!bounds.Overlaps(context.view)) return;
    context.Frame(*f, m, colour, flipX, flash, bend);
}

} // namespace ff
