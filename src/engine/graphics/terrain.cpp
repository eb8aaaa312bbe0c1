#include "engine/graphics/terrain.h"

#include "engine/graphics/shadow_caster_2d.h"
#include "engine/graphics/sprite_atlas.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

#include <cstdint>
#include <map>

namespace ff {

bool Terrain::IsSolid(int x, int y) const { return Holds(x, y, solid); }

int Terrain::Width() const {
    size_t columns = 0;
    for (auto& row : rows) columns = std::max(columns, row.size());
    return static_cast<int>(columns);
}

bool Terrain::Holds(int x, int y, const std::string& chars) const {
    int row = Height() - 1 - y;
    if (x < 0 || y < 0 || row < 0 || x >= static_cast<int>(rows[row].size())) return false;
    return chars.find(rows[row][x]) != std::string::npos;
}

void Terrain::Awake() {
    auto& outline = GetObject().Add<OutlineCollider>();
    outline.loops = Outlines(collide.empty() ? solid : collide);
    outline.offset = origin - GetObject().Position();
    outline.Refresh();
    if (castShadows) AddShadowCasters();
}

/// One caster for each stretch of the outline up to StretchLength long, each on a child at its middle, so
/// that the casters far from any light can be switched off.
void Terrain::AddShadowCasters() {
    constexpr float StretchLength = 8; // units of outline in one caster
    auto addStretch = [&](const std::vector<Vec2>& stretch) {
        Vec2 middle = (stretch.front() + stretch.back()) * 0.5f;
        Object& piece = GetWorld().CreateObject("Shadow", &GetObject());
        piece.SetPosition(origin + middle);
        auto& caster = piece.Add<ShadowCaster2D>();
        caster.closed = false;
        for (Vec2 p : stretch) caster.points.push_back(p - middle);
    };
    for (auto& loop : Outlines()) {
        std::vector<Vec2> stretch{loop.front()};
        float length = 0;
        for (size_t i = 1; i <= loop.size(); ++i) {
            Vec2 to = loop[i % loop.size()];
            // A long edge is cut where a stretch fills up.
            while (length + Distance(stretch.back(), to) > StretchLength) {
                Vec2 from = stretch.back();
                Vec2 cut = from + Normalized(to - from) * (StretchLength - length);
                stretch.push_back(cut);
                addStretch(stretch);
                stretch = {cut};
                length = 0;
            }
            length += Distance(stretch.back(), to);
            stretch.push_back(to);
        }
        if (stretch.size() >= 2) addStretch(stretch);
    }
}

std::vector<std::vector<Vec2>> Terrain::Outlines(const std::string& chars) const {
    auto inside = [&](int x, int y) { return Holds(x, y, chars); };
    int columns = Width();
    // Directed boundary edges with the ground on their left, keyed by their start corner.
    struct Corner {
        int x, y;
        bool operator<(const Corner& o) const { return std::tie(x, y) < std::tie(o.x, o.y); }
    };
    std::multimap<Corner, Corner> edges;
    for (int y = 0; y < Height(); ++y)
        for (int x = 0; x < columns; ++x) {
            if (!inside(x, y)) continue;
            if (!inside(x, y - 1)) edges.insert({{x, y}, {x + 1, y}});
            if (!inside(x + 1, y)) edges.insert({{x + 1, y}, {x + 1, y + 1}});
            if (!inside(x, y + 1)) edges.insert({{x + 1, y + 1}, {x, y + 1}});
            if (!inside(x - 1, y)) edges.insert({{x, y + 1}, {x, y}});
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

namespace {

/// An inner corner: its tile, and the step from the cell to the open diagonal.
struct InnerCorner {
    const char* tile;
    int dx, dy;
};

const InnerCorner innerCorners[] = {
    {"inner-top-left", -1, 1},
    {"inner-top-right", 1, 1},
    {"inner-bottom-left", -1, -1},
    {"inner-bottom-right", 1, -1},
};

// Where a corner's ink lies on its tile, in units from the corner: a top corner's ink runs down the wall from
// the cap above into the cell; a bottom corner's is a small hook where a ceiling meets a wall.
constexpr float TopInkInward = 0.1f, TopInkOutward = 0.03f, TopInkDown = 0.44f, TopInkUp = 0.22f;
constexpr float HookReach = 0.1f;

/// The part of a corner's tile that carries its ink, in units from the cell's centre.
Rect CornerInk(const InnerCorner& corner) {
    float edge = 0.5f * static_cast<float>(corner.dx);
    float inward = corner.dy > 0 ? TopInkInward : HookReach;
    float outward = corner.dy > 0 ? TopInkOutward : HookReach;
    float x0 = edge - static_cast<float>(corner.dx) * inward,
          x1 = edge + static_cast<float>(corner.dx) * outward;
    Rect ink{{std::min(x0, x1), 0}, {std::max(x0, x1), 0}};
    if (corner.dy > 0)
        ink.min.y = 0.5f - TopInkDown, ink.max.y = 0.5f + TopInkUp;
    else
        ink.min.y = -0.5f - HookReach, ink.max.y = -0.5f + HookReach;
    return ink;
}

const InnerCorner* FindInnerCorner(const std::string& tile) {
    for (auto& corner : innerCorners)
        if (tile == corner.tile) return &corner;
    return nullptr;
}

/// One row of the tile table: a cell alone, at the left end, at the right end or in the middle of a run.
std::string ByEnds(bool left, bool right, const char* alone, const char* leftEnd, const char* rightEnd,
                   std::string middle) {
    if (!left && !right) return alone;
    if (!left) return leftEnd;
    if (!right) return rightEnd;
    return middle;
}

/// A number that looks random but belongs to the cell, so that the marked tiles scatter without lining up
/// in rows or diagonals and stay where they are from one load to the next.
uint32_t CellHash(int x, int y) {
    uint32_t h = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return h;
}

// One cell in so many of a run's tops, and of the fill, shows a marked tile.
constexpr uint32_t TopVariantEvery = 5;
constexpr uint32_t FillVariantEvery = 24;

/// What a tileset without some of the tiles shows instead.
std::string Fallback(const std::string& tile) {
    static const std::map<std::string, std::string> fallbacks{
        {"thin", "top"},
        {"thin-left", "top-left"},
        {"thin-right", "top-right"},
        {"single", "single-top"},
        {"single-top", "top"},
        {"single-middle", "fill"},
        {"single-bottom", "bottom"},
        {"top-2", "top"},
    };
    auto it = fallbacks.find(tile);
    return it != fallbacks.end() ? it->second : "fill";
}

} // namespace

std::vector<std::string> Terrain::InnerCornersFor(int x, int y) const {
    std::vector<std::string> open;
    for (auto& corner : innerCorners)
        if (IsSolid(x + corner.dx, y) && IsSolid(x, y + corner.dy) && !IsSolid(x + corner.dx, y + corner.dy))
            open.push_back(corner.tile);
    bool enclosed = IsSolid(x, y + 1) && IsSolid(x, y - 1) && IsSolid(x - 1, y) && IsSolid(x + 1, y);
    if (enclosed && open.size() == 1) open.clear(); // its own tile shows it
    return open;
}

std::string Terrain::TileFor(int x, int y) const {
    bool up = IsSolid(x, y + 1), down = IsSolid(x, y - 1), left = IsSolid(x - 1, y),
         right = IsSolid(x + 1, y);
    if (!up && !down) return ByEnds(left, right, "single", "thin-left", "thin-right", "thin");
    if (!up) {
        bool variant = CellHash(x, y) % TopVariantEvery == 0;
        return ByEnds(left, right, "single-top", "top-left", "top-right", variant ? "top-2" : "top");
    }
    if (!down) return ByEnds(left, right, "single-bottom", "bottom-left", "bottom-right", "bottom");
    if (!left || !right) return ByEnds(left, right, "single-middle", "left", "right", "");
    int open = 0;
    const char* only = nullptr;
    for (auto& corner : innerCorners)
        if (!IsSolid(x + corner.dx, y + corner.dy)) ++open, only = corner.tile;
    if (open == 1) return only;
    uint32_t pick = (CellHash(x, y) >> 4) % FillVariantEvery;
    return pick == 0 ? "fill-2" : pick == 1 ? "fill-3" : "fill";
}

const SpriteFrame* Terrain::FindTile(const SpriteAtlas& atlas, std::string tile) const {
    for (int tries = 0; tries < 3; ++tries) {
        if (const SpriteFrame* frame = atlas.Find(tileset + tile)) return frame;
        tile = Fallback(tile);
    }
    return atlas.Find(tileset + "fill");
}

Terrain::CellArt Terrain::ArtOf(const SpriteAtlas& atlas, int x, int y) const {
    CellArt art;
    if (!IsSolid(x, y)) return art;
    std::string tile = TileFor(x, y);
    art.frame = FindTile(atlas, tile);
    if (!art.frame) return art;
    // Each tile is cut at the sides it shares with ground, so that neighbours meet edge to edge without a
    // seam; towards the open it keeps its overhang (caps, rounded ends). Inner corners follow on top.
    art.part = DrawContext::Bounds(*art.frame);
    if (IsSolid(x - 1, y)) art.part.min.x = -0.5f;
    if (IsSolid(x + 1, y)) art.part.max.x = 0.5f;
    if (IsSolid(x, y - 1)) art.part.min.y = -0.5f;
    if (IsSolid(x, y + 1)) art.part.max.y = 0.5f;
    auto corners = InnerCornersFor(x, y);
    if (FindInnerCorner(tile)) corners.push_back(tile);
    art.firstCorner = static_cast<uint32_t>(cornerArt.size());
    for (auto& name : corners)
        if (const SpriteFrame* corner = atlas.Find(tileset + name))
            cornerArt.push_back({corner, CornerInk(*FindInnerCorner(name))});
    art.corners = static_cast<uint32_t>(cornerArt.size()) - art.firstCorner;
    return art;
}

void Terrain::PrepareArt(const SpriteAtlas& atlas) const {
    artFrom = &atlas;
    artWidth = Width();
    cellArt.clear();
    cornerArt.clear();
    for (int y = 0; y < Height(); ++y)
        for (int x = 0; x < artWidth; ++x) cellArt.push_back(ArtOf(atlas, x, y));
}

void Terrain::Emit(DrawContext& context) const {
    if (artFrom != &context.atlas) PrepareArt(context.atlas);
    Vec2 base = origin;
    int x0 = std::max(0, static_cast<int>(std::floor(context.view.min.x - base.x)) - 1);
    int x1 = std::min(artWidth, static_cast<int>(std::ceil(context.view.max.x - base.x)) + 1);
    int y0 = std::max(0, static_cast<int>(std::floor(context.view.min.y - base.y)) - 1);
    int y1 = std::min(Height(), static_cast<int>(std::ceil(context.view.max.y - base.y)) + 1);
    auto placed = [&](int x, int y) {
        return Affine::Compose(base + Vec2(x + 0.5f, y + 0.5f), false, 0, {1, 1});
    };
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const CellArt& art = cellArt[static_cast<size_t>(y) * artWidth + x];
            if (art.frame) context.FramePart(*art.frame, placed(x, y), {}, art.part, art.part);
        }
    // The corners go over every tile, in the order of their cells.
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const CellArt& art = cellArt[static_cast<size_t>(y) * artWidth + x];
            for (uint32_t i = art.firstCorner; i < art.firstCorner + art.corners; ++i)
                context.FramePart(*cornerArt[i].frame, placed(x, y), {}, cornerArt[i].ink, cornerArt[i].ink);
        }
}

void BackdropLayer::Describe(Schema<BackdropLayer>& schema) {
    schema.Field("sprite", &BackdropLayer::sprite)
        .Field("factor", &BackdropLayer::factor)
        .Field("verticalFactor", &BackdropLayer::verticalFactor)
        .Field("height", &BackdropLayer::height)
        .Field("baseline", &BackdropLayer::baseline)
        .Field("fill", &BackdropLayer::fill)
        .Field("repeat", &BackdropLayer::repeat)
        .Field("spacing", &BackdropLayer::spacing)
        .Field("drift", &BackdropLayer::drift)
        .Field("extendDown", &BackdropLayer::extendDown)
        .Field("sortingLayer", &BackdropLayer::sortingLayer)
        .Field("order", &BackdropLayer::order)
        .Field("colour", &BackdropLayer::colour);
}

void BackdropLayer::Emit(DrawContext& context) const {
    const SpriteFrame* frame = context.atlas.Find(sprite);
    if (!frame) return;
    Rect bounds = DrawContext::Bounds(*frame);
    Vec2 centre = context.view.Centre();
    if (fill) {
        Vec2 scale = context.view.Size() / frame->size;
        Affine at = Affine::Compose(context.view.min + frame->pivot * scale, false, 0, scale);
        context.FramePart(*frame, at, colour, bounds, bounds);
        return;
    }
    float scale = height > 0 ? height / frame->size.y : 1;
    float tileWidth = frame->size.x * scale;
    float period = spacing > 0 ? spacing : tileWidth;
    float up = verticalFactor >= 0 ? verticalFactor : factor;
    float shift = centre.x * (1 - factor) + drift * GetWorld().Time() + GetObject().Position().x;
    float y = baseline + GetObject().Position().y + centre.y * (1 - up);
    if (!repeat) {
        EmitCopy(context, *frame, {shift, y}, scale);
        return;
    }
    float first = shift + std::floor((context.view.min.x - tileWidth - shift) / period) * period;
    for (float x = first; x < context.view.max.x; x += period)
        if (x + tileWidth > context.view.min.x) EmitCopy(context, *frame, {x, y}, scale);
}

float BackdropLayer::Period() const {
    auto* atlas = GetWorld().FindSystem<SpriteAtlas>();
    const SpriteFrame* frame = atlas ? atlas->Find(sprite) : nullptr;
    if (!frame) return 0;
    float width = frame->size.x * (height > 0 ? height / frame->size.y : 1);
    return repeat && spacing > 0 ? spacing : width;
}

void BackdropLayer::EmitCopy(DrawContext& context, const SpriteFrame& frame, Vec2 bottomLeft,
                             float scale) const {
    Rect bounds = DrawContext::Bounds(frame);
    Affine at = Affine::Compose(bottomLeft + frame.pivot * scale, false, 0, {scale, scale});
    context.FramePart(frame, at, colour, bounds, bounds);
    float below = bottomLeft.y - context.view.min.y;
    if (!extendDown || below <= 0) return;
    float row = frame.size.y * frame.texel.y / (frame.uvMax.y - frame.uvMin.y); // one pixel, in units
    Rect bottomRow{bounds.min, {bounds.max.x, bounds.min.y + row}};
    Rect reach{{bounds.min.x, bounds.min.y - below / scale}, {bounds.max.x, bounds.min.y}};
    context.FramePart(frame, at, colour, bottomRow, reach);
}

} // namespace ff
