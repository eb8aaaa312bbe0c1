/*
 * Builds and combines pictures in memory, stored as rows of four bytes per pixel (red, green,
 * blue, alpha), and saves them as PNG. Drawing is clipped to the target, so positions may be
 * negative or past its edges.
 */
#include "platform/picture.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <algorithm>
#include <cmath>

namespace ff {

namespace {
// Rounds to the nearest step: 0.5 gives 127.5 and so 128.
std::uint8_t Byte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}
} // namespace

Picture::Picture(int w, int h, Colour fill) : width(std::max(w, 0)), height(std::max(h, 0)) {
    const std::uint8_t channels[4] = {Byte(fill.r), Byte(fill.g), Byte(fill.b), Byte(fill.a)};
    rgba.resize(static_cast<size_t>(width) * height * 4);
    for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = channels[i % 4];
}

void Picture::Paste(const Picture& other, int x, int y) {
    // Columns of `other` that land inside: 10 wide at x = -3 on a width of 5 gives 3 up to 8,
    // landing on 0 to 4.
    int x0 = std::max(0, -x), x1 = std::min(other.width, width - x);
    if (x1 <= x0) return;
    for (int row = std::max(0, -y); row < std::min(other.height, height - y); ++row)
        std::copy_n(other.At(x0, row), (x1 - x0) * 4, At(x + x0, y + row));
}

void Picture::Blend(const Picture& other, int x, int y) {
    for (int row = std::max(0, -y); row < std::min(other.height, height - y); ++row)
        for (int column = std::max(0, -x); column < std::min(other.width, width - x); ++column) {
            const std::uint8_t* from = other.At(column, row);
            std::uint8_t* to = At(x + column, y + row);
            // With alpha 128, 200 over 100 gives (25600 + 12700) / 255 = 150, rounded down.
            int alpha = from[3];
            for (int i = 0; i < 3; ++i)
                to[i] = static_cast<std::uint8_t>((from[i] * alpha + to[i] * (255 - alpha)) / 255);
            to[3] = static_cast<std::uint8_t>(alpha + to[3] * (255 - alpha) / 255);
        }
}

void Picture::FillRect(int x, int y, int w, int h, Colour colour) { Blend(Picture(w, h, colour), x, y); }

bool Picture::SavePng(const std::string& file) const {
    if (Empty()) return false;
    // The surface borrows the pixels without copying them, so freeing it leaves `rgba` intact.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(rgba.data()), width, height, 32, width * 4, SDL_PIXELFORMAT_ABGR8888);
    if (!surface) return false;
    bool saved = IMG_SavePNG(surface, file.c_str()) == 0;
    SDL_FreeSurface(surface);
    return saved;
}

} // namespace ff
