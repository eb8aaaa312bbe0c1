#pragma once

#include "engine/base/math.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ff {

/// Pixels in memory, 8-bit RGBA, top row first: what the tools draw, letter and save.
struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;

    Picture() = default;
    Picture(int w, int h, Colour fill = {0, 0, 0, 0});
    bool Empty() const { return width <= 0 || height <= 0; }
    std::uint8_t* At(int x, int y) { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
    const std::uint8_t* At(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
    /// Copies `other` with its top-left corner at (x, y), cut to this picture.
    void Paste(const Picture& other, int x, int y);
    /// Lays `other` over this one by its alpha, top-left corner at (x, y).
    void Blend(const Picture& other, int x, int y);
    void FillRect(int x, int y, int w, int h, Colour colour);
    bool SavePng(const std::string& file) const;
};

} // namespace ff
