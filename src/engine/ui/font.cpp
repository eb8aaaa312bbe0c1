#include "engine/ui/font.h"

#include "engine/base/data_error.h"

#include <algorithm>
#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

namespace ff {

namespace {
constexpr size_t GlyphFields = 8;
constexpr char32_t Unknown = U'?';

/// A rich-text tag at `at`: its length, and the colour it opens (or none for a closing tag).
struct Tag {
    size_t length = 0;
    bool closes = false;
    unsigned rgba = 0;
};

bool ReadTag(const std::u32string& text, size_t at, Tag& tag) {
    static const std::u32string open = U"<color=#", close = U"</color>";
    if (text.compare(at, close.size(), close) == 0) {
        tag = {close.size(), true, 0};
        return true;
    }
    if (text.compare(at, open.size(), open) != 0) return false;
    size_t end = text.find(U'>', at);
    if (end == std::u32string::npos) return false;
    std::string digits;
    for (size_t i = at + open.size(); i < end; ++i) digits += static_cast<char>(text[i]);
    if ((digits.size() != 6 && digits.size() != 8) ||
        digits.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        return false;
    unsigned value = static_cast<unsigned>(std::stoul(digits, nullptr, 16));
    tag = {end - at + 1, false, digits.size() == 6 ? (value << 8 | 0xffu) : value};
    return true;
}
} // namespace

std::u32string DecodeUtf8(const std::string& text) {
    std::u32string out;
    for (size_t i = 0; i < text.size();) {
        auto byte = static_cast<unsigned char>(text[i]);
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
        char32_t code = extra == 0 ? byte : byte & (0x3f >> extra);
        bool broken = false;
        for (int k = 1; k <= extra; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xc0) != 0x80) broken = true;
            code = code << 6 | (next & 0x3f);
        }
        out += broken ? Unknown : code;
        i += broken ? 1 : extra + 1;
    }
    return out;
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
            float v[GlyphFields];
            for (size_t i = 0; i < GlyphFields; ++i) v[i] = entry[i].as<float>();
            Glyph glyph;
            glyph.uvMin = Vec2(v[1], v[2]) / pageSize;
            glyph.uvMax = Vec2(v[1] + v[3], v[2] + v[4]) / pageSize;
            glyph.size = {v[3], v[4]};
            glyph.offset = {v[5], v[6]};
            glyph.advance = v[7];
            font.glyphs[static_cast<char32_t>(v[0])] = glyph;
        }
    } catch (const YAML::Exception& bad) {
        throw DataError(fmt::format("{}:{}: {}", file, bad.mark.line + 1, bad.msg));
    }
    return font;
}

const Font::Glyph* Font::Find(char32_t codepoint) const {
    auto found = glyphs.find(codepoint);
    if (found == glyphs.end()) found = glyphs.find(Unknown);
    return found == glyphs.end() ? nullptr : &found->second;
}

Font::Layout Font::Set(const std::string& text, float size, float maxWidth, bool wrap, bool rich,
                       float lineSpacing) const {
    Layout layout;
    float scale = size / bakedSize;
    layout.lineHeight = lineHeight * scale * lineSpacing;
    std::u32string letters = DecodeUtf8(text);
    std::vector<int> colourStack{0};
    layout.lines.emplace_back();
    float pen = 0;
    size_t lineStartGlyph = 0; // glyphs of the current word start here, for moving it down a line
    float wordStartPen = 0;
    auto newLine = [&] {
        layout.lines.emplace_back();
        pen = 0;
        wordStartPen = 0;
        lineStartGlyph = 0;
    };
    for (size_t i = 0; i < letters.size(); ++i) {
        char32_t letter = letters[i];
        Tag tag;
        if (rich && letter == U'<' && ReadTag(letters, i, tag)) {
            if (tag.closes) {
                if (colourStack.size() > 1) colourStack.pop_back();
            } else {
                layout.colours.emplace_back(true, tag.rgba);
                colourStack.push_back(static_cast<int>(layout.colours.size()) - 1);
            }
            i += tag.length - 1;
            continue;
        }
        if (letter == U'\n') {
            newLine();
            continue;
        }
        const Glyph* glyph = Find(letter);
        if (!glyph) continue;
        Line* line = &layout.lines.back();
        float advance = glyph->advance * scale;
        if (letter == U' ') {
            pen += advance;
            wordStartPen = pen;
            lineStartGlyph = line->glyphs.size();
            continue;
        }
        if (wrap && pen + advance > maxWidth && pen > 0) {
            // Carry the word begun on this line down, unless it began the line: then break inside it.
            std::vector<Placed> carried;
            if (lineStartGlyph > 0) {
                carried.assign(line->glyphs.begin() + static_cast<long>(lineStartGlyph), line->glyphs.end());
                line->glyphs.resize(lineStartGlyph);
            }
            float shift = lineStartGlyph > 0 ? wordStartPen : pen;
            newLine();
            line = &layout.lines.back();
            for (auto& placed : carried) {
                placed.at.x -= shift;
                placed.at.y += layout.lineHeight;
                line->glyphs.push_back(placed);
                pen = std::max(pen,
                               placed.at.x - placed.glyph->offset.x * scale + placed.glyph->advance * scale);
            }
        }
        float top = static_cast<float>(layout.lines.size() - 1) * layout.lineHeight;
        line->glyphs.push_back({glyph,
                                {pen + glyph->offset.x * scale, top + (ascent + glyph->offset.y) * scale},
                                glyph->size * scale,
                                colourStack.back()});
        pen += advance;
    }
    // A line's width is where its last letter's pen stopped; trailing spaces do not count.
    for (auto& line : layout.lines)
        for (auto& placed : line.glyphs)
            line.width = std::max(line.width, placed.at.x - placed.glyph->offset.x * scale +
                                                  placed.glyph->advance * scale);
    return layout;
}

} // namespace ff
