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
            .Field("order", &Terrain::order);
    }

    std::vector<std::string> rows; // top row first, as the map reads
    Vec2 origin{0, 0};             // world position of the bottom-left cell's corner
    std::string tileset;           // sprite prefix, such as "fern-valley/terrain/"
    std::string solid = "#";       // characters that are ground
    int order = 0;

    bool IsSolid(int x, int y) const; // cell column x, row y counted from the bottom
    int Width() const { return width; }
    int Height() const { return static_cast<int>(rows.size()); }
    /// Closed outlines around the solid cells, counter-clockwise, in local units.
    std::vector<std::vector<Vec2>> Outlines() const;
    std::string TileFor(int x, int y) const;

    void Awake() override;
    void Emit(DrawContext& context) const override;
    int SortingLayer() const override { return 0; }
    int Order() const override { return order; }

private:
    int width = 0;
};

/// A backdrop picture that scrolls slower than the world (factor 0 moves with the camera, 1 with the world)
/// and repeats sideways. The sky stretches to fill the view.
class BackdropLayer : public Drawable {
public:
    static void Describe(Schema<BackdropLayer>& schema);
    void Emit(DrawContext& context) const override;
    int SortingLayer() const override { return sortingLayer; }
    int Order() const override { return order; }

private:
    std::string sprite;
    float factor = 0.5f;
    float height = -1;  // world units of the picture's height; -1 keeps its own size
    float baseline = 0; // world y of the picture's bottom
    bool fill = false;  // stretch over the whole view (the sky)
    bool repeat = true;
    float drift = 0; // units per second sideways (clouds)
    int sortingLayer = -100;
    int order = 0;
    Colour colour;
};

} // namespace ff
