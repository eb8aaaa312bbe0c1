/*
 * Turns an object's mesh into triangles in the frame's draw list. Emit fetches the mesh from the
 * object's MeshFilter, gives up early when there is nothing to draw or nothing in view, then lays
 * the body down first and the top-edge strips after it. Both passes run every vertex through Place
 * with the same matrix and the same time, so the strips follow the rippling outline of the body
 * exactly.
 */
#include "engine/graphics/mesh_renderer.h"

#include "engine/graphics/mesh.h"
#include "engine/graphics/mesh_filter.h"
#include "engine/graphics/sprite_atlas.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace ff {

namespace {

constexpr float TopEdgeV = 1 - 1e-4f; // a vertex with a texture v at least this high lies on the top edge

// A mesh may carry fewer uvs than vertices; a vertex without one never counts as top edge.
bool OnTopEdge(const Mesh& mesh, size_t i) { return i < mesh.Uvs().size() && mesh.Uvs()[i].y >= TopEdgeV; }

// Keeps the rgb so that only the opacity changes across a fading strip.
Colour Transparent(Colour colour) { return {colour.r, colour.g, colour.b, 0}; }

/// A quad of two colours: `top` along a-b, `bottom` along the same points moved by `down`.
void Strip(DrawBatch& batch, Vec2 a, Vec2 b, Vec2 down, Colour top, Colour bottom) {
    // The batch may already hold other geometry, so the indices below count from its size before
    // these four vertices go in.
    int base = static_cast<int>(batch.vertices.size());
    batch.vertices.push_back({a, {0, 0}, top});
    batch.vertices.push_back({b, {0, 0}, top});
    batch.vertices.push_back({b + down, {0, 0}, bottom});
    batch.vertices.push_back({a + down, {0, 0}, bottom});
    // Two triangles sharing the diagonal from a to b + down.
    for (int i : {0, 1, 2, 0, 2, 3}) batch.indices.push_back(base + i);
}

} // namespace

void MeshRenderer::Emit(DrawContext& context) const {
    const auto* filter = GetObject().Get<MeshFilter>();
    // A missing filter and a filter without a mesh end the same way: nothing is drawn.
    const Mesh* mesh = filter ? filter->GetMesh() : nullptr;
    if (!mesh || mesh->Triangles().empty()) return;
    const Affine& matrix = GetObject().WorldMatrix();
    if (!InView(*mesh, matrix, context.view)) return;
    float seconds = GetWorld().Time();
    EmitBody(context, *mesh, matrix, seconds);
    EmitTopEdges(context, *mesh, matrix, seconds);
}

bool MeshRenderer::InView(const Mesh& mesh, const Affine& matrix, const Rect& view) const {
    const MeshBounds& bounds = mesh.Bounds();
    // A negative _WaveHeight ripples as far as a positive one, hence the absolute value.
    float margin = cullMargin + std::abs(material.Get("_WaveHeight")) + material.Get("_EdgeWidth");
    Vec2 lo{bounds.min.x - margin, bounds.min.y - margin}, hi{bounds.max.x + margin, bounds.max.y + margin};
    // Starts as a single point and grows over the other three corners. All four are needed,
    // because a turned or mirrored matrix can make any of them the lowest or the leftmost.
    Rect placed{matrix.Apply(lo), matrix.Apply(lo)};
    for (Vec2 corner : {Vec2(hi.x, lo.y), hi, Vec2(lo.x, hi.y)}) {
        Vec2 p = matrix.Apply(corner);
        placed.min = glm::min(placed.min, p);
        placed.max = glm::max(placed.max, p);
    }
    return placed.Overlaps(view);
}

Vec2 MeshRenderer::Place(const Mesh& mesh, size_t i, const Affine& matrix, float seconds) const {
    const Vec3& v = mesh.Vertices()[i];
    Vec2 p = matrix.Apply({v.x, v.y});
    // The ripple is added after the matrix and read at the placed x, so it moves straight up and
    // down in the world however the object is turned.
    if (OnTopEdge(mesh, i)) p.y += material.Ripple(p.x, seconds);
    return p;
}

void MeshRenderer::EmitBody(DrawContext& context, const Mesh& mesh, const Affine& matrix,
                            float seconds) const {
    const SpriteFrame* frame =
        material.sprite.name.empty() ? nullptr : context.atlas.Find(material.sprite.name);
    // Without a sprite name, or with one the atlas does not find, the body goes to the untextured
    // batch, -1, in plain colours.
    DrawBatch& batch = context.list.BatchFor(context.list.world, frame ? frame->texture : -1);
    int base = static_cast<int>(batch.vertices.size());
    const auto& uvs = mesh.Uvs();
    for (size_t i = 0; i < mesh.Vertices().size(); ++i) {
        // A vertex without a uv counts as v = 0 and takes bottomColour.
        Vec2 uv = i < uvs.size() ? uvs[i] : Vec2(0, 0);
        // Page uvs grow downwards while the mesh's grow upwards.
        Vec2 pageUv = frame ? Vec2(Lerp(frame->uvMin.x, frame->uvMax.x, uv.x),
                                   Lerp(frame->uvMax.y, frame->uvMin.y, uv.y))
                            : Vec2(0, 0);
        // A v of 0.25 is a quarter of the way from bottomColour to colour; values outside 0..1
        // keep the nearer end's colour.
        Colour colour = Lerp(material.bottomColour, material.colour, Clamp01(uv.y));
        batch.vertices.push_back({Place(mesh, i, matrix, seconds), pageUv, colour});
    }
    // The mesh counts its vertices from 0: with 40 vertices already in the batch, index 2 becomes
    // 42.
    for (int index : mesh.Triangles()) batch.indices.push_back(base + index);
}

void MeshRenderer::EmitTopEdges(DrawContext& context, const Mesh& mesh, const Affine& matrix,
                                float seconds) const {
    float depth = material.Get("_SurfaceDepth"), width = material.Get("_EdgeWidth");
    bool band = depth > 0 && material.surfaceColour.a > 0, line = width > 0 && material.edgeColour.a > 0;
    if (!band && !line) return;
    DrawBatch& batch = context.list.BatchFor(context.list.world, -1);
    auto eachTopEdge = [&](auto&& draw) {
        const auto& triangles = mesh.Triangles();
        for (size_t t = 0; t + 2 < triangles.size(); t += 3)
            for (size_t corner = 0; corner < 3; ++corner) {
                auto a = static_cast<size_t>(triangles[t + corner]);
                // Walks the sides 0-1, 1-2 and 2-0; the remainder closes the triangle.
                auto b = static_cast<size_t>(triangles[t + (corner + 1) % 3]);
                if (OnTopEdge(mesh, a) && OnTopEdge(mesh, b))
                    draw(Place(mesh, a, matrix, seconds), Place(mesh, b, matrix, seconds));
            }
    };
    // The whole band first, so that no piece of it covers the line of the piece before.
    if (band)
        eachTopEdge([&](Vec2 a, Vec2 b) {
            // The band hangs straight down in the world: with a depth of 0.5, an edge at y = 2 has
            // faded out at y = 1.5.
            Strip(batch, a, b, {0, -depth}, material.surfaceColour, Transparent(material.surfaceColour));
        });
    if (line)
        eachTopEdge([&](Vec2 a, Vec2 b) {
            // Centres the line on the edge: a width of 0.1 reaches 0.05 above it and 0.05 below.
            Vec2 half{0, width / 2};
            Strip(batch, a + half, b + half, {0, -width}, material.edgeColour, material.edgeColour);
        });
}

} // namespace ff
