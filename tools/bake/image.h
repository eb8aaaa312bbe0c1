#pragma once

#include <cairo.h>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace ff::bake {

/// Pixels in straight (not premultiplied) RGBA, four bytes each, rows top to bottom.
class Image {
public:
    Image() = default;
    Image(int width, int height);

    /// Copies an ARGB32 cairo surface, undoing cairo's premultiplied alpha.
    static Image FromCairo(cairo_surface_t* surface);

    int Width() const { return width; }
    int Height() const { return height; }
    const std::vector<uint8_t>& Bytes() const { return bytes; }
    uint8_t* At(int x, int y) { return &bytes[(static_cast<size_t>(y) * width + x) * 4]; }
    const uint8_t* At(int x, int y) const { return &bytes[(static_cast<size_t>(y) * width + x) * 4]; }
    bool operator==(const Image&) const = default;

    /// Gives fully transparent pixels the colour of their visible neighbours, `reach` pixels deep, so a
    /// filtered edge fades to its own colour instead of to black.
    void BleedColourIntoTransparent(int reach);

    /// Copies `source` with its top-left at (x, y) and repeats its outermost rows and columns `border` pixels
    /// outward, so that scaling never samples a neighbour's pixels.
    void PlaceExtruded(const Image& source, int x, int y, int border);

private:
    void BleedOnce();

    int width = 0;
    int height = 0;
    std::vector<uint8_t> bytes;
};

} // namespace ff::bake
