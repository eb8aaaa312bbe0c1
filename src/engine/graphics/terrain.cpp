#include "engine/graphics/terrain.h"

#include "engine/graphics/sprite_atlas.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

#include <map>

namespace ff {

bool Terrain::IsSolid(int x, int y) const {
    int row = Height() - 1 - y;
    if (x < 0 || y < 0 || row < 0 || x >= static_cast<int>(rows[row].size())) return false;
    return solid.find(rows[row][x]) != std::string::npos;
}

void Terrain::Awake() {
    width = 0;
    for (auto& row : rows) width = std::max(width, static_cast<int>(row.size()));
    auto& outline = GetObject().Add<OutlineCollider>();
    outline.loops = Outlines();
    outline.offset = origin - GetObject().Position();
    outline.Refresh();
}

std::vector<std::vector<Vec2>> Terrain::Outlines() const {
    // Directed boundary edges with the ground on their left, keyed by their start corner.
    struct Corner {
        int x, y;
        bool operator<(const Corner& o) const { return std::tie(x, y) < std::tie(o.x, o.y); }
    };
    std::multimap<Corner, Corner> edges;
    for (int y = 0; y < Height(); ++y)
        for (int x = 0; x < width; ++x) {
            if (!IsSolid(x, y)) continue;
            if (!IsSolid(x, y - 1)) edges.insert({{x, y}, {x + 1, y}});
            if (!IsSolid(x + 1, y)) edges.insert({{x + 1, y}, {x + 1, y + 1}});
            if (!IsSolid(x, y + 1)) edges.insert({{x + 1, y + 1}, {x, y + 1}});
            if (!IsSolid(x - 1, y)) edges.insert({{x, y + 1}, {x, y}});
        }
    std::vector<std::vector<Vec2>> loops;
    while (!edges.empty()) {
        std::vector<Corner> corners;
        auto it = edges.begin();
        Corner start = it->first, at = it->second;
        corners.push_back(start);
        edges.erase(it);
        while (!(at.x == start.x && at.y == start.y)) {
            corners.push_back(at);
            auto next = edges.find(at);
            if (next == edges.end()) break;
            at = next->second;
            edges.erase(next);
        }
        // Keep only the corners where the outline turns.
        std::vector<Vec2> loop;
        size_t n = corners.size();
        for (size_t i = 0; i < n; ++i) {
            Corner a = corners[(i + n - 1) % n], b = corners[i], c = corners[(i + 1) % n];
            if ((b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x) != 0)
                loop.push_back({static_cast<float>(b.x), static_cast<float>(b.y)});
        }
        if (loop.size() >= 3) loops.push_back(std::move(loop));
    }
    return loops;
}

std::string Terrain::TileFor(int x, int y) const {
    bool up = IsSolid(x, y + 1), down = IsSolid(x, y - 1), left = IsSolid(x - 1, y),
         right = IsSolid(x + 1, y);
    bool variant = ((x * 7 + y * 13) % 5) == 0;
    if (!up) {
        if (!left && !right) return "single-top";
        if (!left) return "top-left";
        if (!right) return "top-right";
        return variant ? "top-2" : "top";
    }
    if (!down) {
        if (!left) return "bottom-left";
        if (!right) return "bottom-right";
        return "bottom";
    }
    if (!left) return "left";
    if (!right) return "right";
    if (!IsSolid(x - 1, y + 1)) return "inner-top-left";
    if (!IsSolid(x + 1, y + 1)) return "inner-top-right";
    if (!IsSolid(x - 1, y - 1)) return "inner-bottom-left";
    if (!IsSolid(x + 1, y - 1)) return "inner-bottom-right";
    int pick = (x * 31 + y * 17) % 7;
    return pick == 0 ? "fill-2" : pick == 3 ? "fill-3" : "fill";
}

void Terrain::Emit(DrawContext& context) const {
    Vec2 base = origin;
    int x0 = std::max(0, static_cast<int>(std::floor(context.view.min.x - base.x)) - 1);
    int x1 = std::min(width, static_cast<int>(std::ceil(context.view.max.x - base.x)) + 1);
    int y0 = std::max(0, static_cast<int>(std::floor(context.view.min.y - base.y)) - 1);
    int y1 = std::min(Height(), static_cast<int>(std::ceil(context.view.max.y - base.y)) + 1);
    // Fill first, then edges, so that caps and corners overhang the cells around them.
    for (int pass = 0; pass < 2; ++pass)
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                if (!IsSolid(x, y)) continue;
                std::string tile = TileFor(x, y);
                bool isFill = tile.rfind("fill", 0) == 0;
                if ((pass == 0) != isFill) continue;
                const SpriteFrame* frame = context.atlas.Find(tileset + tile);
                if (!frame) frame = context.atlas.Find(tileset + tile.substr(0, tile.find('-', 4)));
                if (!frame) frame = context.atlas.Find(tileset + "fill");
                if (!frame) continue;
                Affine at = Affine::Compose(base + Vec2(x + 0.5f, y + 0.5f), false, 0, {1, 1});
                context.Frame(*frame, at, {});
            }
}

void BackdropLayer::Describe(Schema<BackdropLayer>& schema) {
    schema.Field("sprite", &BackdropLayer::sprite)
        .Field("factor", &BackdropLayer::factor)
        .Field("height", &BackdropLayer::height)
        .Field("baseline", &BackdropLayer::baseline)
        .Field("fill", &BackdropLayer::fill)
        .Field("repeat", &BackdropLayer::repeat)
        .Field("drift", &BackdropLayer::drift)
        .Field("sortingLayer", &BackdropLayer::sortingLayer)
        .Field("order", &BackdropLayer::order)
        .Field("colour", &BackdropLayer::colour);
}

void BackdropLayer::Emit(DrawContext& context) const {
    const SpriteFrame* frame = context.atlas.Find(sprite);
    if (!frame) return;
    Vec2 viewSize = context.view.Size();
    Vec2 centre = context.view.Centre();
    if (fill) {
        Vec2 scale = viewSize / frame->size;
        Affine at = Affine::Compose(context.view.min + frame->pivot * scale, false, 0, scale);
        context.Frame(*frame, at, colour);
        return;
    }
    float scale = height > 0 ? height / frame->size.y : 1;
    float tileWidth = frame->size.x * scale;
    float shift = centre.x * (1 - factor) + drift * GetWorld().Time() + GetObject().Position().x;
    float y = baseline + (centre.y - baseline) * (1 - factor) * 0.35f; // vertical parallax kept gentle
    float first = repeat ? shift + std::floor((context.view.min.x - shift) / tileWidth) * tileWidth : shift;
    for (float x = first; x < context.view.max.x; x += tileWidth) {
        Vec2 bottomLeft{x, y};
        Affine at = Affine::Compose(bottomLeft + frame->pivot * scale, false, 0, {scale, scale});
        context.Frame(*frame, at, colour);
        if (!repeat) break;
    }
}

} // namespace ff
