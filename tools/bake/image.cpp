/*
 * Does the pixel work behind Image: converting from cairo, spreading colour under transparent
 * pixels and copying with a repeated border. Pixels lie in one byte vector, row after row without
 * gaps. At does no range check, so loops and callers must keep coordinates inside the image.
 */
#include "image.h"

#include <algorithm>
#include <cstring>

namespace ff::bake {
namespace {

constexpr int BytesPerPixel = 4;

// Adding half the divisor rounds to nearest: channel 64 at alpha 128 gives (16320 + 64) / 128 =
// 128. Alpha must not be 0, which FromCairo sees to by skipping such pixels.
uint8_t Unpremultiply(uint32_t channel, uint32_t alpha) {
    return static_cast<uint8_t>(std::min<uint32_t>(255, (channel * 255 + alpha / 2) / alpha));
}

} // namespace

Image::Image(int width_, int height_)
    : width(width_), height(height_), bytes(static_cast<size_t>(width_) * height_ * BytesPerPixel, 0) {}

Image Image::FromCairo(cairo_surface_t* surface) {
    // Cairo may hold back drawing until a flush, so this must come before the data is read.
    cairo_surface_flush(surface);
    Image image(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
    const unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < image.height; ++y) {
        // Rows can be longer than width * 4 bytes, hence the stride. Each pixel is one 32-bit word
        // in the machine's own byte order, so channels are taken by shifting.
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < image.width; ++x) {
            uint32_t argb = row[x];
            uint32_t alpha = argb >> 24;
            // The pixel stays all zero from the constructor, which is what BleedOnce takes for not
            // yet filled.
            if (alpha == 0) continue;
            uint8_t* out = image.At(x, y);
            out[0] = Unpremultiply((argb >> 16) & 0xff, alpha);
            out[1] = Unpremultiply((argb >> 8) & 0xff, alpha);
            out[2] = Unpremultiply(argb & 0xff, alpha);
            out[3] = static_cast<uint8_t>(alpha);
        }
    }
    return image;
}

void Image::BleedColourIntoTransparent(int reach) {
    for (int pass = 0; pass < reach; ++pass) BleedOnce();
}

void Image::BleedOnce() {
    // A pixel counts as coloured once it is visible or was filled by an earlier pass (alpha 0, colour not
    // black).
    std::vector<uint8_t> filled = bytes;
    // Looks at `bytes` while results go to `filled`, so a pixel filled in this pass cannot feed
    // its neighbours and colour spreads just one pixel per pass.
    auto coloured = [&](int x, int y) {
        const uint8_t* p = At(x, y);
        return p[3] != 0 || p[0] != 0 || p[1] != 0 || p[2] != 0;
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (coloured(x, y)) continue;
            int sum[3] = {0, 0, 0}, count = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= width || ny >= height || !coloured(nx, ny)) continue;
                    const uint8_t* n = At(nx, ny);
                    for (int c = 0; c < 3; ++c) sum[c] += n[c];
                    ++count;
                }
            }
            if (count == 0) continue;
            uint8_t* out = &filled[(static_cast<size_t>(y) * width + x) * BytesPerPixel];
            // The rounded mean of the coloured neighbours: 10 and 13 give (23 + 1) / 2 = 12. Alpha
            // is left at 0, so the pixel stays invisible.
            for (int c = 0; c < 3; ++c) out[c] = static_cast<uint8_t>((sum[c] + count / 2) / count);
            // Keep pure black from reading as "not yet filled" on the next pass.
            if (out[0] == 0 && out[1] == 0 && out[2] == 0) out[2] = 1;
        }
    }
    bytes = std::move(filled);
}

void Image::PlaceExtruded(const Image& source, int x, int y, int border) {
    for (int sy = -border; sy < source.height + border; ++sy) {
        // Clamping repeats the edge: with a height of 8 and a border of 2, rows -2 and -1 copy row
        // 0, and rows 8 and 9 copy row 7. The source needs at least one pixel, and this image
        // needs room for the border on all sides.
        int fromY = std::clamp(sy, 0, source.height - 1);
        for (int sx = -border; sx < source.width + border; ++sx) {
            int fromX = std::clamp(sx, 0, source.width - 1);
            std::memcpy(At(x + sx, y + sy), source.At(fromX, fromY), BytesPerPixel);
        }
    }
}

} // namespace ff::bake
