#pragma once

#include "engine/base/math.h"

#include <optional>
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

/// One light of the light map (or several that cast no shadows): its glow, and the shadows cut out of it.
struct LightPass {
    DrawBatch glow;    // flat-coloured triangles, colours in light-map units
    DrawBatch shadows; // flat triangles; each vertex's alpha is the share of this light they take away
    Rect reach;        // world units: the glow lies within it, so its shadows matter only there
};

/// The light that falls on the world. The platform draws it into a picture `scale` times the world's size,
/// starting from the ambient colour and adding each pass with its shadows cut out, then multiplies the
/// world's picture by it. Colours are in light-map units: 1 leaves the world as drawn, 0 is black and
/// `Range` is the brightest a light can make it.
struct LightMap {
    static constexpr float Range = 2;
    Colour ambient{0, 0, 0, 1};
    float scale = 0.5f;
    std::vector<LightPass> passes;
    size_t litBatches = 0; // the first batches of the world fall under the light; the rest (outlines) over it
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
    std::optional<LightMap> lights; // only in scenes that have lights: the world is then multiplied by it

    /// Empties the list for the next frame. The batches and light passes keep their storage for it, so that
    /// a frame like the last one fills the list without allocating.
    void Reset() {
        for (auto* layer : {&world, &overlay}) {
            for (DrawBatch& batch : *layer) spareBatches.push_back(std::move(batch));
            layer->clear();
        }
        if (lights) {
            for (LightPass& pass : lights->passes) sparePasses.push_back(std::move(pass));
            lights->passes.clear();
            passList.swap(lights->passes);
            lights.reset();
        }
    }
    DrawBatch& BatchFor(std::vector<DrawBatch>& layer, int texture) {
        if (layer.empty() || layer.back().texture != texture) layer.push_back(SpareBatch(texture));
        return layer.back();
    }
    /// The light map of this frame, empty.
    LightMap& StartLights() {
        lights.emplace();
        lights->passes.swap(passList);
        return *lights;
    }
    LightPass& AddLightPass() {
        LightPass pass;
        if (!sparePasses.empty()) {
            pass = std::move(sparePasses.back());
            sparePasses.pop_back();
            Empty(pass.glow);
            Empty(pass.shadows);
        }
        lights->passes.push_back(std::move(pass));
        return lights->passes.back();
    }
    /// A textured quad from four corners (counter-clockwise from bottom-left) and their uvs.
    void Quad(std::vector<DrawBatch>& layer, int texture, const Vec2 corners[4], const Vec2 uvs[4],
              Colour colour) {
        DrawBatch& batch = BatchFor(layer, texture);
        int base = static_cast<int>(batch.vertices.size());
        for (int i = 0; i < 4; ++i) batch.vertices.push_back({corners[i], uvs[i], colour});
        for (int i : {0, 1, 2, 0, 2, 3}) batch.indices.push_back(base + i);
    }

private:
    static void Empty(DrawBatch& batch) {
        batch.vertices.clear();
        batch.indices.clear();
    }
    DrawBatch SpareBatch(int texture) {
        DrawBatch batch;
        if (!spareBatches.empty()) {
            batch = std::move(spareBatches.back());
            spareBatches.pop_back();
            Empty(batch);
        }
        batch.texture = texture;
        return batch;
    }

    std::vector<DrawBatch> spareBatches;
    std::vector<LightPass> sparePasses;
    std::vector<LightPass> passList; // the light map's list of passes, for its storage
};

} // namespace ff
