/*
 * Checks that Paste and Blend cut a source picture at the edges of the target, by reading single
 * pixels back as bytes.
 */
#include "platform/picture.h"

#include <array>
#include <gtest/gtest.h>

using namespace ff;

namespace {

std::array<int, 4> Pixel(const Picture& picture, int x, int y) {
    const std::uint8_t* p = picture.At(x, y);
    return {p[0], p[1], p[2], p[3]};
}

TEST(PictureTest, PasteAndBlendAreCutToThePicture) {
    Picture base(4, 3, {0, 0, 1, 1});
    Picture red(3, 3, {1, 0, 0, 1});
    base.Paste(red, -2, 1); // only its right column lands, on rows 1 and 2
    EXPECT_EQ(Pixel(base, 0, 0), (std::array{0, 0, 255, 255}));
    EXPECT_EQ(Pixel(base, 0, 1), (std::array{255, 0, 0, 255}));
    EXPECT_EQ(Pixel(base, 0, 2), (std::array{255, 0, 0, 255}));
    EXPECT_EQ(Pixel(base, 1, 1), (std::array{0, 0, 255, 255}));

    Picture halfGreen(2, 2, {0, 1, 0, 0.5f});
    base.Blend(halfGreen, 3, 2); // one pixel in the far corner
    // Half-transparent green over opaque blue: green rises to 128, blue falls to 127, and the
    // pixel stays opaque.
    EXPECT_EQ(Pixel(base, 3, 2), (std::array{0, 128, 127, 255}));
    EXPECT_EQ(Pixel(base, 2, 2), (std::array{0, 0, 255, 255}));
    // Column 4 is the first past a width of 4; below, three rows starting at -3 end at row -1.
    base.Paste(red, 4, 0); // wholly outside
    base.Blend(red, 0, -3);
    EXPECT_EQ(Pixel(base, 3, 0), (std::array{0, 0, 255, 255}));
}

} // namespace
