/*
 * Turns text into placed glyphs, line by line, with metrics read from a YAML font. Set decodes the
 * UTF-8, then walks the characters once, applying rich-text tags through stacks of colours and
 * sizes, breaking lines and measuring them. CountVisible reads tags in the same way, so its count
 * agrees with the order numbers that Set gives to glyphs. Set works in buffers that outlive the
 * call, so two layouts with the same font must not overlap.
 */
#include "engine/ui/font.h"

#include "engine/base/data_error.h"

#include <algorithm>
#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

namespace ff {

namespace {
constexpr size_t GlyphFields = 8;
// Stands in both for bytes that do not decode and for characters the font lacks.
constexpr char32_t Unknown = U'?';

/// A rich-text tag at `at`: its length, what it does, and the colour (0xRRGGBBAA) or size it opens.
struct Tag {
    enum class Kind { Colour, Bold, Size } kind = Kind::Colour;
    size_t length = 0;
    bool closes = false;
    unsigned rgba = 0;
    float size = 0; // a factor on the text's own size
};

/// The text between `at` + `prefix` and the next '>', when `text` has `prefix` at `at`.
bool ReadValue(const std::u32string& text, size_t at, const std::u32string& prefix, std::string& value,
               size_t& end) {
    if (text.compare(at, prefix.size(), prefix) != 0) return false;
    end = text.find(U'>', at);
    if (end == std::u32string::npos) return false;
    value.clear();
    for (size_t i = at + prefix.size(); i < end; ++i) value += static_cast<char>(text[i]);
    return true;
}

bool ReadColour(const std::u32string& text, size_t at, float /*size*/, Tag& tag) {
    std::string digits;
    size_t end = 0;
    if (!ReadValue(text, at, U"<color=#", digits, end)) return false;
    if ((digits.size() != 6 && digits.size() != 8) ||
        digits.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        return false;
    // The digits were checked above, so the conversion cannot throw, and eight of them fill 32
    // bits exactly. Six digits get full opacity: ff8000 becomes 0xff8000ff.
    unsigned value = static_cast<unsigned>(std::stoul(digits, nullptr, 16));
    tag = {Tag::Kind::Colour, end - at + 1, false, digits.size() == 6 ? (value << 8 | 0xffu) : value, 0};
    return true;
}

/// <size=48> sets letters 48 units high; <size=150%> half as high again as the text.
bool ReadSize(const std::u32string& text, size_t at, float size, Tag& tag) {
    std::string number;
    size_t end = 0;
    if (!ReadValue(text, at, U"<size=", number, end) || number.empty()) return false;
    bool percent = number.back() == '%';
    if (percent) number.pop_back();
    if (number.empty() || number.find_first_not_of("0123456789.") != std::string::npos) return false;
    float value = std::strtof(number.c_str(), nullptr);
    // In text of size 32, both <size=48> and <size=150%> give a factor of 1.5. The lower bound of
    // 1 avoids dividing by zero.
    float factor = percent ? value / 100 : value / std::max(size, 1.0f);
    if (!(factor > 0)) return false;
    tag = {Tag::Kind::Size, end - at + 1, false, 0, factor};
    return true;
}

// When this returns false the caller treats the '<' as an ordinary letter, so an unknown or
// malformed tag is shown as written.
bool ReadTag(const std::u32string& text, size_t at, float size, Tag& tag) {
    static const std::pair<std::u32string, Tag::Kind> plain[] = {
        {U"</color>", Tag::Kind::Colour}, {U"</size>", Tag::Kind::Size}, {U"</b>", Tag::Kind::Bold}};
    for (auto& [word, kind] : plain)
        if (text.compare(at, word.size(), word) == 0) {
            tag = {kind, word.size(), true, 0, 0};
            return true;
        }
    if (text.compare(at, 3, U"<b>") == 0) {
        tag = {Tag::Kind::Bold, 3, false, 0, 0};
        return true;
    }
    return ReadColour(text, at, size, tag) || ReadSize(text, at, size, tag);
}
} // namespace

size_t Font::CountVisible(const std::string& text, bool rich) {
    std::u32string letters = DecodeUtf8(text);
    size_t count = 0;
    for (size_t i = 0; i < letters.size(); ++i) {
        Tag tag;
        // The loop adds the last step itself. "<b>Hi</b>" counts 2 when rich and 9 when not;
        // spaces and line breaks count as well.
        if (rich && letters[i] == U'<' && ReadTag(letters, i, 1, tag))
            i += tag.length - 1;
        else
            ++count;
    }
    return count;
}

std::u32string DecodeUtf8(const std::string& text) {
    std::u32string out;
    DecodeUtf8(text, out);
    return out;
}

void DecodeUtf8(const std::string& text, std::u32string& out) {
    out.clear();
    for (size_t i = 0; i < text.size();) {
        auto byte = static_cast<unsigned char>(text[i]);
        // The lead byte tells how many bytes follow; -1 marks one that cannot begin a character.
        int extra = byte < 0x80           ? 0
                    : (byte >> 5) == 0x6  ? 1
                    : (byte >> 4) == 0xe  ? 2
                    : (byte >> 3) == 0x1e ? 3
                                          : -1;
        if (extra < 0 || i + extra >= text.size()) {
            out += Unknown;
            ++i;
            continue;
        }
        // Keeps the payload bits of the lead byte. For the bytes c3 a9, one byte follows: the mask
        // 0x1f leaves 3, and 3 << 6 | 0x29 gives 0xe9.
        char32_t code = extra == 0 ? byte : byte & (0x3f >> extra);
        bool broken = false;
        for (int k = 1; k <= extra; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xc0) != 0x80) broken = true;
            code = code << 6 | (next & 0x3f);
        }
        out += broken ? Unknown : code;
        // After a broken sequence only one byte is skipped, so a good character that begins inside
        // it is still read.
        i += broken ? 1 : extra + 1;
    }
}

float Font::Layout::Width() const {
    float widest = 0;
    for (auto& line : lines) widest = std::max(widest, line.width);
    return widest;
}

Font Font::Parse(const std::string& yaml, const std::string& file) {
    Font font;
    try {
        YAML::Node root = YAML::Load(yaml);
        font.bakedSize = root["size"].as<float>();
        font.ascent = root["ascent"].as<float>();
        font.lineHeight = root["lineHeight"].as<float>();
        font.page = root["page"].as<std::string>();
        Vec2 pageSize{root["pageSize"][0].as<float>(), root["pageSize"][1].as<float>()};
        for (auto entry : root["glyphs"]) {
            if (entry.size() != GlyphFields)
                throw DataError(fmt::format("{}:{}: a letter has {} numbers, not {}", file,
                                            entry.Mark().line + 1, entry.size(), GlyphFields));
            // In order: the code point, the corner on the page, the width and height, the offset
            // from the pen, and the advance. A code point listed twice keeps its last entry.
            float v[GlyphFields];
            for (size_t i = 0; i < GlyphFields; ++i) v[i] = entry[i].as<float>();
            Glyph glyph;
            // Pixels become fractions of the page: 128 on a page 512 wide is 0.25.
            glyph.uvMin = Vec2(v[1], v[2]) / pageSize;
            glyph.uvMax = Vec2(v[1] + v[3], v[2] + v[4]) / pageSize;
            glyph.size = {v[3], v[4]};
            glyph.offset = {v[5], v[6]};
            glyph.advance = v[7];
            font.glyphs[static_cast<char32_t>(v[0])] = glyph;
        }
    } catch (const YAML::Exception& bad) {
        // Parser marks count lines from zero, hence the 1 added for the message.
        throw DataError(fmt::format("{}:{}: {}", file, bad.mark.line + 1, bad.msg));
    }
    return font;
}

const Font::Glyph* Font::Find(char32_t codepoint) const {
    auto found = glyphs.find(codepoint);
    if (found == glyphs.end()) found = glyphs.find(Unknown);
    return found == glyphs.end() ? nullptr : &found->second;
}

static void ApplyTag(const Tag& tag, Font::Layout& layout, std::vector<int>& colourStack,
                     std::vector<float>& sizeStack, int& boldDepth) {
    switch (tag.kind) {
    case Tag::Kind::Colour:
        if (tag.closes) {
            // The bottom entry is the text's own style and stays, so a closing tag without an
            // opening one changes nothing.
            if (colourStack.size() > 1) colourStack.pop_back();
            return;
        }
        layout.colours.emplace_back(true, tag.rgba);
        // The stack holds places in `layout.colours`, where 0 means no colour from a tag. Closing
        // an inner colour returns to the place of the outer one.
        colourStack.push_back(static_cast<int>(layout.colours.size()) - 1);
        return;
    case Tag::Kind::Size:
        if (!tag.closes)
            sizeStack.push_back(tag.size);
        else if (sizeStack.size() > 1)
            sizeStack.pop_back();
        return;
    case Tag::Kind::Bold:
        boldDepth = std::max(0, boldDepth + (tag.closes ? -1 : 1));
        return;
    }
}

Font::Layout Font::Set(const std::string& text, float size, float maxWidth, bool wrap, bool rich,
                       float lineSpacing) const {
    Layout layout;
    Set(layout, text, size, maxWidth, wrap, rich, lineSpacing);
    return layout;
}

void Font::Set(Layout& layout, const std::string& text, float size, float maxWidth, bool wrap, bool rich,
               float lineSpacing) const {
    // Old lines are set aside with their glyph storage, so laying out again into the same layout
    // can reuse it.
    for (Line& line : layout.lines) layout.spareLines.push_back(std::move(line));
    layout.lines.clear();
    layout.colours.assign(1, {false, 0});
    float scale = size / bakedSize;
    layout.lineHeight = lineHeight * scale * lineSpacing;
    DecodeUtf8(text, letters);
    colourStack.assign(1, 0);
    sizeStack.assign(1, 1.0f);
    int boldDepth = 0;
    int shown = 0; // visible characters so far, tags aside
    auto addLine = [&] {
        Line line;
        if (!layout.spareLines.empty()) {
            line = std::move(layout.spareLines.back());
            layout.spareLines.pop_back();
            line.glyphs.clear();
            line.width = 0;
        }
        layout.lines.push_back(std::move(line));
    };
    addLine();
    float pen = 0;
    size_t lineStartGlyph = 0; // glyphs of the current word start here, for moving it down a line
    float wordStartPen = 0;
    auto newLine = [&] {
        addLine();
        pen = 0;
        wordStartPen = 0;
        lineStartGlyph = 0;
    };
    for (size_t i = 0; i < letters.size(); ++i) {
        char32_t letter = letters[i];
        Tag tag;
        if (rich && letter == U'<' && ReadTag(letters, i, size, tag)) {
            ApplyTag(tag, layout, colourStack, sizeStack, boldDepth);
            i += tag.length - 1;
            continue;
        }
        // Numbered before line breaks and missing glyphs leave the loop, so that they use up a
        // number as they do in CountVisible.
        int order = shown++;
        if (letter == U'\n') {
            newLine();
            continue;
        }
        const Glyph* glyph = Find(letter);
        if (!glyph) continue;
        Line* line = &layout.lines.back();
        float letterScale = scale * sizeStack.back();
        float advance = glyph->advance * letterScale;
        if (letter == U' ') {
            pen += advance;
            // A space places no glyph; it only marks where the next word begins, in pen position
            // and in glyph index.
            wordStartPen = pen;
            lineStartGlyph = line->glyphs.size();
            continue;
        }
        // The test for a moved pen lets a letter wider than the whole line stand alone, rather
        // than open one empty line after another.
        if (wrap && pen + advance > maxWidth && pen > 0) {
            // Carry the word begun on this line down, unless it began the line: then break inside it.
            carried.clear();
            if (lineStartGlyph > 0) {
                carried.assign(line->glyphs.begin() + static_cast<long>(lineStartGlyph), line->glyphs.end());
                line->glyphs.resize(lineStartGlyph);
            }
            // Read before newLine() resets it. With a width of 100 and letters 20 wide, a word
            // begun at 60 overflows at its third letter: the first two move to 0 and 20, and the
            // third follows at 40.
            float shift = lineStartGlyph > 0 ? wordStartPen : pen;
            newLine();
            // Fetched again, since adding a line may have moved the storage of the list.
            line = &layout.lines.back();
            for (auto& placed : carried) {
                placed.at.x -= shift;
                placed.at.y += layout.lineHeight;
                line->glyphs.push_back(placed);
                // The glyph's offset is taken off again to get back to the pen position after the
                // letter.
                pen = std::max(pen, placed.at.x + placed.advance - placed.glyph->offset.x * placed.scale);
            }
        }
        // Uses the text's own scale, not the letter's, so letters of different sizes share one
        // baseline.
        float baseline = static_cast<float>(layout.lines.size() - 1) * layout.lineHeight + ascent * scale;
        line->glyphs.push_back(
            {glyph,
             {pen + glyph->offset.x * letterScale, baseline + glyph->offset.y * letterScale},
             glyph->size * letterScale,
             colourStack.back(),
             boldDepth > 0,
             order,
             letterScale,
             advance});
        pen += advance;
    }
    // A line's width is where its last letter's pen stopped; trailing spaces do not count.
    for (auto& line : layout.lines)
        for (auto& placed : line.glyphs)
            line.width =
                std::max(line.width, placed.at.x - placed.glyph->offset.x * placed.scale + placed.advance);
}

} // namespace ff
