#pragma once

#include "engine/graphics/renderer.h"
#include "engine/scene/schema.h"

#include <string>
#include <vector>

namespace ff {

/// Ground from a text map: every cell marked solid becomes one unit of terrain. It picks its own edge and
/// corner art by neighbours and gives the physics merged outlines, so nothing catches on a seam.
class Terrain : public Drawable {
public:
    static void Describe(Schema<Terrain>& schema) {
        schema.Field("rows", &Terrain::rows)
            .Field("origin", &Terrain::origin)
            .Field("tileset", &Terrain::tileset)
            .Field("solid", &Terrain::solid)
            .Field("collide", &Terrain::collide)
            .Field("order", &Terrain::order)
            .Field("castShadows", &Terrain::castShadows);
    }

    std::vector<std::string> rows; // top row first, as the map reads
    Vec2 origin{0, 0};             // world position of the bottom-left cell's corner
    std::string tileset;           // sprite prefix, such as "fern-valley/terrain/"
    std::string solid = "#";       // characters that are ground
    std::string collide;           // those its own collider covers; empty for all of them
    int order = 0;
    bool castShadows = false; // its outline stops the lights that cast shadows, one stretch at a time

    bool IsSolid(int x, int y) const; // cell column x, row y counted from the bottom
    int Width() const;
    int Height() const { return static_cast<int>(rows.size()); }
    /// Closed outlines around the cells of these characters (all solid ones by default), counter-clockwise,
    /// in units from the origin.
    std::vector<std::vector<Vec2>> Outlines() const { return Outlines(solid); }
    std::vector<std::vector<Vec2>> Outlines(const std::string& chars) const;
    /// The tile a solid cell shows, by its four neighbours; a cell whose only open neighbour is one diagonal
    /// shows that inner corner ("inner-top-left": the cell up and to the left is open).
    std::string TileFor(int x, int y) const;
    /// Inner corners drawn over the cell's tile where TileFor could not show them: a cell with an open
    /// side and an open diagonal, or with more than one open diagonal.
    std::vector<std::string> InnerCornersFor(int x, int y) const;

    void Awake() override;
    void Emit(DrawContext& context) const override;
    int SortingLayer() const override { return 0; }
    int Order() const override { return order; }

private:
    bool Holds(int x, int y, const std::string& chars) const;
    void AddShadowCasters();
    const struct SpriteFrame* FindTile(const class SpriteAtlas& atlas, std::string tile) const;

    /// What a cell shows: its tile, cut where it meets ground, and the inner corners over it. The cells
    /// never change, so their art is worked out once, on the first frame drawn, rather than every frame.
    struct CellArt {
        const struct SpriteFrame* frame = nullptr;
        Rect part;
        uint32_t firstCorner = 0, corners = 0; // in cornerArt
    };
    struct CornerArt {
        const struct SpriteFrame* frame;
        Rect ink;
    };
    void PrepareArt(const class SpriteAtlas& atlas) const;
    CellArt ArtOf(const class SpriteAtlas& atlas, int x, int y) const;
    mutable std::vector<CellArt> cellArt; // row by row from the bottom, artWidth to a row
    mutable std::vector<CornerArt> cornerArt;
    mutable int artWidth = 0;
    mutable const class SpriteAtlas* artFrom = nullptr;
};

/// A backdrop picture that scrolls slower than the world (factor 0 moves with the camera, 1 with the world)
/// and repeats sideways. The sky stretches to fill the view. With factor 1 it stands where its object
/// stands, so that something else can move it at its own rate.
class BackdropLayer : public Drawable {
public:
    static void Describe(Schema<BackdropLayer>& schema);
    void Emit(DrawContext& context) const override;
    /// Units from one copy to the next (its own width when it does not repeat): moving a repeating layer by
    /// this much leaves the picture as it was. 0 before the atlas knows its sprite.
    float Period() const;
    int SortingLayer() const override { return sortingLayer; }
    int Order() const override { return order; }

private:
    void EmitCopy(DrawContext& context, const struct SpriteFrame& frame, Vec2 bottomLeft, float scale) const;

    std::string sprite;
    float factor = 0.5f;
    float verticalFactor = -1; // the same for height; -1 takes the sideways factor
    float height = -1;         // world units of the picture's height; -1 keeps its own size
    float baseline = 0;        // world y of the picture's bottom while the camera looks at height 0
    bool fill = false;         // stretch over the whole view (the sky)
    bool repeat = true;
    float spacing = 0;       // units from one copy to the next; 0 lays them edge to edge
    float drift = 0;         // units per second sideways (clouds)
    bool extendDown = false; // the bottom row of pixels goes on down to the bottom of the view
    int sortingLayer = -100;
    int order = 0;
    Colour colour;
};

} // namespace ff
