/*
 * Rasterises a fixed set of letters with stb_truetype, lays them out on one page and writes it
 * with a YAML table of metrics. BakeFont drives the work: it fills a list of Glyphs, Shelve gives
 * each its position, and the page pixels and the YAML rows are then made from that same list.
 * Picture sizes must be final before Shelve runs, and positions before anything is drawn. One
 * scale turns font units into pixels throughout, so metrics and pictures agree.
 */
#include "font_baker.h"

#include "bake_error.h"
#include "image.h"
#include "output_file.h"
#include "stb_truetype.h"

#include <algorithm>
#include <fmt/format.h>
#include <fstream>
#include <iterator>
#include <vector>

namespace ff::bake {
namespace {

namespace fs = std::filesystem;

constexpr int PageWidth = 1024;
constexpr int Padding = 2; // clear pixels around each letter, so filtering never reaches a neighbour
constexpr int FirstPrintable = 32, LastPrintable = 126;
/// Letters beyond plain ASCII that names and menus use.
constexpr char32_t Accented[] = {U'à', U'â', U'ä', U'á', U'ç', U'é', U'è', U'ê', U'ë', U'í', U'î',
                                 U'ï', U'ñ', U'ó', U'ô', U'ö', U'ú', U'ù', U'û', U'ü', U'ß', U'À',
                                 U'Á', U'Ç', U'É', U'È', U'Ñ', U'Ó', U'Ö', U'Ü', U'×', U'°'};
/// The punctuation of dialogue lines: an ellipsis, curly quotes and dashes.
constexpr char32_t Punctuation[] = {U'…', U'‘', U'’', U'“', U'”', U'–', U'—'};

struct Glyph {
    char32_t codepoint;
    // Width and height come from the rasteriser; x and y stay 0 until Shelve sets them.
    int x = 0, y = 0, width = 0, height = 0; // on the page
    // The pen stands on the baseline, so a letter that rises 12 pixels above it has a `top` of
    // -12.
    int left = 0, top = 0;                   // pixels from the pen to the picture's top-left, y down
    float advance = 0;
    // One byte for each pixel, width * height of them with no gaps between rows; empty for a
    // letter without ink, such as the space.
    std::vector<uint8_t> coverage;
};

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw BakeError(file, "cannot be read");
    return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<char32_t> Letters() {
    std::vector<char32_t> letters;
    for (int c = FirstPrintable; c <= LastPrintable; ++c) letters.push_back(static_cast<char32_t>(c));
    letters.insert(letters.end(), std::begin(Accented), std::end(Accented));
    letters.insert(letters.end(), std::begin(Punctuation), std::end(Punctuation));
    return letters;
}

/// Lays the letters out in rows; returns the page height.
int Shelve(std::vector<Glyph>& glyphs) {
    int x = Padding, y = Padding, rowHeight = 0;
    for (Glyph& glyph : glyphs) {
        // The right-hand padding counts too: a letter 20 wide at x 1002 needs 1002 + 20 + 2 = 1024
        // and stays, while at x 1003 it starts a new row.
        if (x + glyph.width + Padding > PageWidth) {
            x = Padding;
            y += rowHeight + Padding;
            rowHeight = 0;
        }
        glyph.x = x;
        glyph.y = y;
        x += glyph.width + Padding;
        // The tallest letter of a row decides where the next row begins, so letters need no
        // sorting by height.
        rowHeight = std::max(rowHeight, glyph.height);
    }
    int height = y + rowHeight + Padding;
    // Rounds up to a power of two: a needed height of 300 gives a page of 512.
    int page = 1;
    while (page < height) page *= 2;
    return page;
}

} // namespace

void BakeFont(const fs::path& outDir, const std::string& name, int pixelHeight, const fs::path& fontFile) {
    // stb_truetype keeps pointing into these bytes instead of copying them, so they must outlive
    // every call that uses `font`.
    std::string bytes = ReadAll(fontFile);
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    stbtt_fontinfo font;
    if (!stbtt_InitFont(&font, data, stbtt_GetFontOffsetForIndex(data, 0)))
        throw BakeError(fontFile, "is not a font we can read");
    // This scale makes ascent minus descent equal to `pixelHeight`; it does not set the height of
    // any single letter.
    float scale = stbtt_ScaleForPixelHeight(&font, static_cast<float>(pixelHeight));
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&font, &ascent, &descent, &gap);

    std::vector<Glyph> glyphs;
    for (char32_t letter : Letters()) {
        int index = stbtt_FindGlyphIndex(&font, static_cast<int>(letter));
        // Index 0 is the font's missing-glyph picture. The space is let through even then, so the
        // table always has a row for it.
        if (index == 0 && letter != U' ') continue; // the font lacks it; the game draws nothing there
        Glyph glyph{letter};
        int advance = 0, bearing = 0;
        stbtt_GetGlyphHMetrics(&font, index, &advance, &bearing);
        glyph.advance = advance * scale;
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        // The box is in whole pixels with y down, and x1 and y1 lie just past the last pixel, so
        // plain differences give the size.
        stbtt_GetGlyphBitmapBox(&font, index, scale, scale, &x0, &y0, &x1, &y1);
        glyph.left = x0;
        glyph.top = y0;
        glyph.width = std::max(0, x1 - x0);
        glyph.height = std::max(0, y1 - y0);
        glyph.coverage.resize(static_cast<size_t>(glyph.width) * glyph.height);
        // A letter without ink has no buffer to draw into, but it still gets its row for the sake
        // of its advance.
        if (!glyph.coverage.empty())
            stbtt_MakeGlyphBitmap(&font, glyph.coverage.data(), glyph.width, glyph.height, glyph.width, scale,
                                  scale, index);
        glyphs.push_back(std::move(glyph));
    }

    // Shelve must run before the loops below, as it sets the glyph positions they read as well as
    // the page height.
    Image page(PageWidth, Shelve(glyphs));
    for (const Glyph& glyph : glyphs)
        for (int y = 0; y < glyph.height; ++y)
            for (int x = 0; x < glyph.width; ++x) {
                uint8_t* pixel = page.At(glyph.x + x, glyph.y + y);
                // The whole box turns white, even where coverage is 0, so filtering inside it
                // blends alpha and never darkens the colour.
                pixel[0] = pixel[1] = pixel[2] = 255;
                pixel[3] = glyph.coverage[static_cast<size_t>(y) * glyph.width + x];
            }

    fs::create_directories(outDir);
    std::string pageName = name + "-0.png";
    WritePng(outDir / pageName, page);

    // Descent is negative in the font, hence the sign changes. With ascent 1600, descent -400, gap
    // 100 and a size of 20, the scale is 0.01 and the lines read ascent 16.00, descent 4.00 and
    // lineHeight 21.00.
    std::string yaml = fmt::format(
        "# Letters baked from {}. Pixels at the baked size; y down from the baseline.\n"
        "size: {}\nascent: {:.2f}\ndescent: {:.2f}\nlineHeight: {:.2f}\npage: {}\npageSize: [{}, {}]\n"
        "# [codepoint, x, y, width, height, left, top, advance]\nglyphs:\n",
        fontFile.filename().string(), pixelHeight, ascent * scale, -descent * scale,
        (ascent - descent + gap) * scale, pageName, page.Width(), page.Height());
    for (const Glyph& glyph : glyphs)
        yaml +=
            fmt::format("  - [{}, {}, {}, {}, {}, {}, {}, {:.2f}]\n", static_cast<uint32_t>(glyph.codepoint),
                        glyph.x, glyph.y, glyph.width, glyph.height, glyph.left, glyph.top, glyph.advance);
    WriteFile(outDir / (name + ".yaml"), yaml);
}

} // namespace ff::bake
