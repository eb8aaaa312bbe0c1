#pragma once

#include "engine/base/math.h"

#include <map>
#include <string>
#include <vector>

namespace ff {

/// Letters baked onto one page, with the metrics to set lines of them at any size.
class Font {
public:
    struct Glyph {
        Vec2 uvMin{0, 0}, uvMax{0, 0}; // page uvs of the top-left and bottom-right
        Vec2 size{0, 0};               // baked pixels
        Vec2 offset{0, 0};             // baked pixels from the pen on the baseline to the top-left, y down
        float advance = 0;             // baked pixels
    };
    /// One letter set on a line: where its picture goes, in units of the text's size from the block's
    /// top-left (y down), and its colour from the rich-text tags.
    struct Placed {
        const Glyph* glyph;
        Vec2 at;
        Vec2 size;
        int colour;        // index into Layout::colours; 0 is the text's own colour
        bool bold = false; // between <b> and </b>: drawn a little heavier
        int order = 0;     // which visible character of the text it is, tags not counted
        float scale = 1;   // layout units to a baked pixel, with <size> applied
        float advance = 0; // layout units to the next letter
    };
    struct Line {
        std::vector<Placed> glyphs;
        float width = 0;
    };
    struct Layout {
        std::vector<Line> lines;
        std::vector<std::pair<bool, unsigned>> colours{{false, 0}}; // (set by a tag, 0xRRGGBBAA)
        float lineHeight = 0;
        float Height() const { return lineHeight * static_cast<float>(lines.size()); }
        float Width() const;

        std::vector<Line> spareLines; // lines of an earlier setting, kept for their storage
    };

    /// Reads the YAML the baker writes; throws a DataError naming `file` when it is broken.
    static Font Parse(const std::string& yaml, const std::string& file);

    /// The characters of `text` a reader sees, spaces and line breaks included and tags not (with `rich`).
    /// A multi-byte character counts once.
    static size_t CountVisible(const std::string& text, bool rich);

    const std::string& Page() const { return page; }
    const Glyph* Find(char32_t codepoint) const;
    /// Sets `text` at `size` pixels high, breaking lines at spaces (or inside a word too long for a line)
    /// to keep within `maxWidth` when `wrap` is set; "\n" always breaks. With `rich`, <color=#rrggbb> (or
    /// #rrggbbaa) and </color> colour the letters between them, <b> and </b> make them heavier, and
    /// <size=48> (units) or <size=150%> and </size> size them. Every letter is laid out, so a text typed out
    /// a letter at a time keeps its line breaks from the start.
    Layout Set(const std::string& text, float size, float maxWidth, bool wrap, bool rich,
               float lineSpacing = 1) const;
    /// The same, into a layout set before, whose storage it reuses: a text that changes every frame (a
    /// timer) is set again without allocating.
    void Set(Layout& layout, const std::string& text, float size, float maxWidth, bool wrap, bool rich,
             float lineSpacing = 1) const;

private:
    std::map<char32_t, Glyph> glyphs;
    std::string page;
    float bakedSize = 64;
    float ascent = 0;
    float lineHeight = 0;
    // What setting a text works with, kept for its storage.
    mutable std::u32string letters;
    mutable std::vector<int> colourStack;
    mutable std::vector<float> sizeStack;
    mutable std::vector<Placed> carried;
};

/// The codepoints of UTF-8 text; broken bytes come out as '?'.
std::u32string DecodeUtf8(const std::string& text);
/// The same, into `out`.
void DecodeUtf8(const std::string& text, std::u32string& out);

} // namespace ff
