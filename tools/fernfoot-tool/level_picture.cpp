/*
 * Loads one level by its place in the scene list, lets it run for a moment, then photographs the
 * terrain's box with a margin and saves it as a PNG. The camera is moved from piece to piece,
 * since one shot has a largest side, and the shots are pasted into one picture. Rulers are drawn
 * last, over the finished shots. Pieces and rulers share one mapping: x counts from the area's
 * left edge, while y is flipped, because world heights grow upwards and picture rows grow
 * downwards.
 */
#include "level_picture.h"

#include "engine/base/log.h"
#include "engine/graphics/terrain.h"
#include "engine/scene/world.h"
#include "platform/app.h"

#include <cmath>
#include <cstdio>
#include <optional>

namespace ff::tool {

namespace {

constexpr float PixelsPerUnit = 32;
constexpr float Margin = 3;      // units of air around the terrain
constexpr int SettleFrames = 60; // the player appears and lands, the camera finds its place

std::optional<Rect> TerrainBounds(const World& world) {
    std::optional<Rect> bounds;
    for (const Terrain* terrain : world.FindAllByType<Terrain>()) {
        Rect own{terrain->origin, terrain->origin + Vec2(terrain->Width(), terrain->Height())};
        // The first terrain seeds the box, so the world's origin is not drawn into it; with no
        // terrain at all the result stays empty.
        if (!bounds) bounds = own;
        bounds->min = glm::min(bounds->min, own.min);
        bounds->max = glm::max(bounds->max, own.max);
    }
    return bounds;
}

/// Splits `length` pixels into the fewest even pieces of at most `most`; returns where each piece starts,
/// with the end last.
std::vector<int> Pieces(int length, int most) {
    // Rounds up, so 5000 pixels with at most 2048 a piece make 3 pieces, starting at 0, 1666 and
    // 3333 and ending at 5000. Multiplying before dividing spreads the remainder, and neighbours
    // share an edge without gap or overlap. Both arguments must be above zero.
    int count = (length + most - 1) / most;
    std::vector<int> starts;
    for (int i = 0; i <= count; ++i)
        starts.push_back(static_cast<int>(static_cast<long long>(length) * i / count));
    return starts;
}

/// Marks every unit along the bottom and left edges, and numbers every tenth, to read distances by.
void DrawRulers(App& app, Picture& picture, const Rect& area) {
    constexpr int Short = 5, Long = 12, LabelSize = 14; // pixels
    const Colour Ink{0.1f, 0.12f, 0.15f, 0.7f};
    // Starts at the first whole unit inside the area, so marks stand on whole world coordinates
    // even when the area's edge does not.
    for (int x = static_cast<int>(std::ceil(area.min.x)); x <= area.max.x; ++x) {
        int px = static_cast<int>(std::lround((x - area.min.x) * PixelsPerUnit));
        bool tenth = x % 10 == 0;
        picture.FillRect(px, picture.height - (tenth ? Long : Short), 1, tenth ? Long : Short, Ink);
        if (tenth)
            picture.Blend(app.Lettering(std::to_string(x), LabelSize, Ink), px + 3,
                          picture.height - Long - LabelSize - 2);
    }
    for (int y = static_cast<int>(std::ceil(area.min.y)); y <= area.max.y; ++y) {
        // Measured down from the top: the area's highest y falls on row 0, and one unit lower on
        // row 32.
        int py = static_cast<int>(std::lround((area.max.y - y) * PixelsPerUnit));
        bool tenth = y % 10 == 0;
        picture.FillRect(0, py, tenth ? Long : Short, 1, Ink);
        if (tenth) picture.Blend(app.Lettering(std::to_string(y), LabelSize, Ink), Long + 3, py - LabelSize);
    }
}

} // namespace

int DrawLevelPicture(App& app, int position, const std::string& file) {
    World& world = app.GetWorld();
    int scenes = static_cast<int>(world.SceneList().size());
    if (position < 0 || position >= scenes) {
        std::fprintf(stderr, "map: there is no level %d (the scene list runs from 0 to %d)\n", position,
                     scenes - 1);
        return 1;
    }
    const std::string& name = world.SceneList()[position].name;
    int errorsBefore = log::ErrorCount();
    // Failure to load shows only as a higher error count, so the count is compared with the one
    // taken just before; errors logged earlier do not matter.
    world.LoadScene(name);
    if (log::ErrorCount() != errorsBefore) return 1;
    for (int i = 0; i < SettleFrames; ++i) app.StepFrame();

    auto terrain = TerrainBounds(world);
    if (!terrain) {
        std::fprintf(stderr, "map: %s has no terrain to frame\n", name.c_str());
        return 1;
    }
    // Terrain of 100 by 20 units becomes an area of 106 by 26, and so a picture of 3392 by 832
    // pixels.
    Rect area{terrain->min - Vec2(Margin), terrain->max + Vec2(Margin)};
    int width = static_cast<int>(std::ceil(area.Size().x * PixelsPerUnit));
    int height = static_cast<int>(std::ceil(area.Size().y * PixelsPerUnit));

    // One camera over each piece; most levels fit in one.
    Picture picture(width, height);
    auto columns = Pieces(width, app.MaxPictureSide()), rows = Pieces(height, app.MaxPictureSide());
    for (size_t row = 0; row + 1 < rows.size(); ++row)
        for (size_t column = 0; column + 1 < columns.size(); ++column) {
            int x = columns[column], y = rows[row];
            int w = columns[column + 1] - x, h = rows[row + 1] - y;
            Vec2 centre{area.min.x + (x + w / 2.0f) / PixelsPerUnit,
                        area.max.y - (y + h / 2.0f) / PixelsPerUnit};
            // The second argument is half the piece's height in units, which keeps every piece at
            // the same scale: 1024 pixels high gives 16.
            app.PlaceCamera(centre, h / 2.0f / PixelsPerUnit);
            picture.Paste(app.DrawPicture(w, h), x, y);
        }
    app.ReleaseCamera();
    DrawRulers(app, picture, area);
    if (!picture.SavePng(file)) {
        std::fprintf(stderr, "map: could not write %s\n", file.c_str());
        return 1;
    }
    std::printf("map: %s, %g x %g units from (%g, %g), %d x %d pixels in %s\n", name.c_str(), area.Size().x,
                area.Size().y, area.min.x, area.min.y, width, height, file.c_str());
    return 0;
}

} // namespace ff::tool
