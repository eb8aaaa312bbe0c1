#pragma once

#include "engine/base/math.h"

#include <string>
#include <vector>

namespace ff {

struct Vertex {
    Vec2 position; // world units, or layout pixels in the overlay
    Vec2 uv;
    Colour colour;
};

/// Triangles that share one texture page (or none, for flat colour).
struct DrawBatch {
    int texture = -1;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
};

/// What one frame shows: the world seen through the camera, then the interface on top. The platform turns it
/// into GPU calls; tools and tests can read it without a window.
struct DrawList {
    Colour clear{0.55f, 0.85f, 0.9f, 1};
    Vec2 cameraCentre{0, 0};
    float cameraHalfHeight = 10;
    std::vector<std::string> textures; // page file names under assets/atlas, by index
    std::vector<DrawBatch> world;
    std::vector<DrawBatch> overlay;

    DrawBatch& BatchFor(std::vector<DrawBatch>& layer, int texture) {
        if (layer.empty() || layer.back().texture != texture) layer.push_back({texture, {}, {}});
        return layer.back();
    }
    /// A textured quad from four corners (counter-clockwise from bottom-left) and their uvs.
    void Quad(std::vector<DrawBatch>& layer, int texture, const Vec2 corners[4], const Vec2 uvs[4],
              Colour colour) {
        DrawBatch& batch = BatchFor(layer, texture);
        int base = static_cast<int>(batch.vertices.size());
        for (int i = 0; i < 4; ++i) batch.vertices.push_back({corners[i], uvs[i], colour});
        for (int i : {0, 1, 2, 0, 2, 3}) batch.indices.push_back(base + i);
    }
};

} // namespace ff
