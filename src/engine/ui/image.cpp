/*
 * Turns an image into quads or triangles for the interface to draw. Emit settles the area and uvs
 * first, then the fill decides between one whole quad, one cropped quad and the fan of triangles
 * from EmitRadial. Area and uvs are cut by the same fraction, so a partial fill uncovers the
 * picture instead of squeezing it.
 */
#include "engine/ui/image.h"

#include "engine/graphics/sprite_atlas.h"
#include "engine/ui/ui_system.h"

#include <algorithm>

namespace ff {

namespace {
constexpr int RadialSegments = 48; // for a whole turn

/// Fits a picture of `shape` inside `area`, centred.
Rect Fit(const Rect& area, Vec2 shape) {
    // A shape with no extent would divide by zero below, so it takes the whole area.
    if (shape.x <= 0 || shape.y <= 0) return area;
    Vec2 size = area.Size();
    // The smaller ratio keeps both sides inside: a 100x50 shape in a 200x200 area gets min(2, 4) =
    // 2 and becomes 200x100.
    float scale = std::min(size.x / shape.x, size.y / shape.y);
    Vec2 half = shape * scale * 0.5f;
    return {area.Centre() - half, area.Centre() + half};
}
} // namespace

void Image::Emit(UiDraw& draw, const UiBox& box, float alpha) const {
    Rect area = box.Placed();
    int texture = -1;
    Vec2 uvLow{0, 0}, uvHigh{0, 0};
    if (!sprite.empty() && draw.atlas) {
        const SpriteFrame* frame = draw.atlas->Find(sprite);
        // A name the atlas lacks draws nothing, while an empty name or no atlas goes on with
        // texture -1.
        if (!frame) return;
        texture = frame->texture;
        // Page uvs grow downwards.
        uvLow = {frame->uvMin.x, frame->uvMax.y};
        // The v values are swapped because the area's y grows upwards: uvLow belongs to its
        // bottom-left corner, uvHigh to its top-right.
        uvHigh = {frame->uvMax.x, frame->uvMin.y};
        if (preserveAspect) area = Fit(area, frame->size);
    }
    Colour shown = Shown(alpha);
    float amount = Clamp01(fillAmount);
    if (fill == ImageFill::None || amount >= 1) return draw.Quad(texture, area, uvLow, uvHigh, shown);
    if (amount <= 0) return;
    if (fill == ImageFill::Radial) return EmitRadial(draw, area, texture, uvLow, uvHigh, shown);
    int axis = fill == ImageFill::Horizontal ? 0 : 1;
    Rect part = area;
    Vec2 partLow = uvLow, partHigh = uvHigh;
    if (!fillFromEnd) {
        // With x from 0 to 200 and an amount of 0.25, the quad ends at 50 and its uvs a quarter of
        // the way along.
        part.max[axis] = Lerp(area.min[axis], area.max[axis], amount);
        partHigh[axis] = Lerp(uvLow[axis], uvHigh[axis], amount);
    } else {
        part.min[axis] = Lerp(area.max[axis], area.min[axis], amount);
        partLow[axis] = Lerp(uvHigh[axis], uvLow[axis], amount);
    }
    draw.Quad(texture, part, partLow, partHigh, shown);
}

void Image::EmitRadial(UiDraw& draw, const Rect& area, int texture, Vec2 uvLow, Vec2 uvHigh,
                       Colour shown) const {
    Vec2 centre = area.Centre(), half = area.Size() * 0.5f;
    auto uvOf = [&](Vec2 p) {
        Vec2 t = (p - area.min) / glm::max(area.Size(), Vec2(1e-6f));
        return uvLow + (uvHigh - uvLow) * t;
    };
    // The point of the rectangle's border in a direction (clockwise from straight up).
    auto border = [&](float turn) {
        float angle = turn * 2 * Pi * (fillFromEnd ? -1.0f : 1.0f);
        Vec2 direction{std::sin(angle), std::cos(angle)};
        // The nearer of the vertical and horizontal sides stops the ray; 1e9 rules out a side the
        // ray runs parallel to.
        float reach = std::min(std::abs(direction.x) > 1e-6f ? half.x / std::abs(direction.x) : 1e9f,
                               std::abs(direction.y) > 1e-6f ? half.y / std::abs(direction.y) : 1e9f);
        return centre + direction * reach;
    };
    float amount = Clamp01(fillAmount);
    // A quarter turn takes ceil(48 * 0.25) = 12 triangles, and a tiny amount still gets one.
    int segments = std::max(1, static_cast<int>(std::ceil(RadialSegments * amount)));
    for (int i = 0; i < segments; ++i) {
        Vec2 corners[3] = {centre, border(amount * i / segments), border(amount * (i + 1) / segments)};
        Vec2 uvs[3] = {uvOf(corners[0]), uvOf(corners[1]), uvOf(corners[2])};
        draw.Triangle(texture, corners, uvs, shown);
    }
}

} // namespace ff
