/*
 * Collects the world's enabled drawables into one draw list per frame. Drawables enter and leave
 * SceneRenderer as they are enabled and disabled; Fill sets up the camera and view, sorts them and
 * calls Emit on each, and they add their geometry through the DrawContext. Lighting is filled in
 * after them, and debug outlines come last when asked for.
 */
#include "engine/graphics/renderer.h"

#include "engine/base/debug_draw.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/lighting.h"
#include "engine/graphics/sprite_atlas.h"
#include "engine/scene/object.h"

#include <algorithm>

namespace ff {

namespace {
constexpr int BendStrips = 5; // a bent picture is drawn as this many strips, bottom to top
} // namespace

void DrawContext::Frame(const SpriteFrame& frame, const Affine& matrix, Colour colour, bool flipX,
                        float flash, float bend) {
    Vec2 lo = -frame.pivot, hi = frame.size - frame.pivot;
    // Flipping swaps only the uvs; the corners stay put, so the picture mirrors within its own
    // rectangle.
    float u0 = flipX ? frame.uvMax.x : frame.uvMin.x, u1 = flipX ? frame.uvMin.x : frame.uvMax.x;
    // The flash moves the tint towards white but keeps its opacity.
    if (flash > 0) colour = Lerp(colour, Colour{1, 1, 1, colour.a}, Clamp01(flash));
    // A frame that lies wholly at or below its pivot has nothing to bend, and leaving here also
    // keeps the shift below from dividing by zero.
    if (bend == 0 || hi.y <= 0) {
        Vec2 corners[4] = {matrix.Apply(lo), matrix.Apply({hi.x, lo.y}), matrix.Apply(hi),
                           matrix.Apply({lo.x, hi.y})};
        Vec2 uvs[4] = {{u0, frame.uvMax.y}, {u1, frame.uvMax.y}, {u1, frame.uvMin.y}, {u0, frame.uvMin.y}};
        list.Quad(list.world, frame.texture, corners, uvs, colour);
        return;
    }
    // The shift grows with the square of the height above the pivot: upright at the foot, leaning at the top.
    auto shift = [&](float y) {
        // With the top 2 units above the pivot and a bend of 0.4, a point 1 unit up shifts by 0.1
        // and the top by the full 0.4.
        float t = std::max(y, 0.0f) / hi.y;
        return bend * t * t;
    };
    for (int strip = 0; strip < BendStrips; ++strip) {
        // One strip's upper fraction is computed just as the next one's lower fraction, so
        // neighbours share their edge without a gap.
        float a = static_cast<float>(strip) / BendStrips, b = static_cast<float>(strip + 1) / BendStrips;
        float y0 = lo.y + (hi.y - lo.y) * a, y1 = lo.y + (hi.y - lo.y) * b;
        float v0 = frame.uvMax.y + (frame.uvMin.y - frame.uvMax.y) * a,
              v1 = frame.uvMax.y + (frame.uvMin.y - frame.uvMax.y) * b;
        Vec2 corners[4] = {matrix.Apply({lo.x + shift(y0), y0}), matrix.Apply({hi.x + shift(y0), y0}),
                           matrix.Apply({hi.x + shift(y1), y1}), matrix.Apply({lo.x + shift(y1), y1})};
        Vec2 uvs[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
        list.Quad(list.world, frame.texture, corners, uvs, colour);
    }
}

Rect DrawContext::Bounds(const SpriteFrame& frame) { return {-frame.pivot, frame.size - frame.pivot}; }

void DrawContext::FramePart(const SpriteFrame& frame, const Affine& matrix, Colour colour, const Rect& source,
                            const Rect& target) {
    Vec2 lo = -frame.pivot;
    Vec2 uvSpan = frame.uvMax - frame.uvMin;
    // Page uvs grow downwards while the units grow upwards.
    auto uvAt = [&](Vec2 local) {
        Vec2 t = (local - lo) / frame.size;
        return Vec2(frame.uvMin.x + t.x * uvSpan.x, frame.uvMax.y - t.y * uvSpan.y);
    };
    Vec2 half = frame.texel * 0.5f;
    Vec2 uvLo = uvAt(source.min), uvHi = uvAt(source.max); // bottom-left and top-right
    // Pulls each side in by half a texel: a part from 0.20 to 0.30 with texels of 0.01 is read
    // from 0.205 to 0.295. The min and max stop a side at the part's opposite edge when the part
    // is narrower than half a texel.
    float u0 = std::min(uvLo.x + half.x, uvHi.x), u1 = std::max(uvHi.x - half.x, uvLo.x);
    // The signs are the other way round from u, since the bottom edge has the larger v.
    float v0 = std::max(uvLo.y - half.y, uvHi.y), v1 = std::min(uvHi.y + half.y, uvLo.y);
    Vec2 corners[4] = {matrix.Apply(target.min), matrix.Apply({target.max.x, target.min.y}),
                       matrix.Apply(target.max), matrix.Apply({target.min.x, target.max.y})};
    Vec2 uvs[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    list.Quad(list.world, frame.texture, corners, uvs, colour);
}

// A subclass that overrides this must call it, as ParticleSystem does, or it is never drawn.
void Drawable::OnEnable() {
    if (auto* renderer = GetWorld().FindSystem<SceneRenderer>()) renderer->Register(*this);
}
// The renderer holds bare pointers, so a drawable has to be taken out here.
void Drawable::OnDisable() {
    if (auto* renderer = GetWorld().FindSystem<SceneRenderer>()) renderer->Unregister(*this);
}

void SceneRenderer::Fill(DrawList& list, float aspect, bool outlines) const {
    // The atlas must be present in the world; the camera and the lighting may be missing.
    const auto* atlas = world.FindSystem<SpriteAtlas>();
    const auto* camera = world.FindSystem<CameraRig>();
    list.textures = atlas->Pages();
    list.cameraCentre = camera ? camera->Centre() : Vec2(0, 0);
    list.cameraHalfHeight = camera ? camera->HalfHeight() : CameraRig::DefaultHalfHeight;
    // Half a height of 5 at an aspect of 1.6 gives half a width of 8.
    Vec2 half{list.cameraHalfHeight * aspect, list.cameraHalfHeight};
    DrawContext context{list, *atlas, {list.cameraCentre - half, list.cameraCentre + half}};

    sorted.clear();
    // Every registered drawable is listed and emitted, in view or not; skipping what is out of
    // sight is left to its own Emit, which gets the view rectangle in the context.
    for (size_t i = 0; i < drawables.size(); ++i)
        sorted.push_back({drawables[i]->SortingLayer(), drawables[i]->Order(), i, drawables[i]});
    std::sort(sorted.begin(), sorted.end());
    for (const Placed& placed : sorted) placed.drawable->Emit(context);
    if (const auto* lighting = world.FindSystem<Lighting>()) lighting->Fill(list, context.view);

    if (!outlines) return;
    DebugDraw debug;
    for (auto& object : world.Objects())
        if (object->ActiveInHierarchy())
            for (auto& component : object->Components()) component->DrawOutlines(debug);
    // Follows the camera's zoom, so lines keep the same share of the picture. It is applied to
    // both sides: at a half height of 6 it is 0.02 and a line is 0.04 units wide.
    float thickness = list.cameraHalfHeight / 300;
    for (auto& line : debug.Lines()) {
        Vec2 along = Normalized(line.b - line.a);
        Vec2 side = Vec2(-along.y, along.x) * thickness;
        Vec2 corners[4] = {line.a - side, line.b - side, line.b + side, line.a + side};
        Vec2 uvs[4] = {};
        list.Quad(list.world, -1, corners, uvs, line.colour);
    }
}

} // namespace ff
