/*
 * Lays out a string in the element's width and emits one textured quad per letter, two for bold
 * ones. The layout is kept between frames and redone when an input changes. Alignment, reveal
 * count and colour are applied while emitting, so changing those does not set the text again.
 */
#include "engine/ui/text.h"

#include "engine/ui/ui_system.h"

namespace ff {

namespace {
constexpr float BoldShift = 0.06f; // of a letter's width

Colour TagColour(unsigned rgba, float alpha) {
    // The red sits in the top byte and the alpha in the lowest: 0xff000080 at alpha 0.5 gives full
    // red at about 0.25.
    Colour c{((rgba >> 24) & 0xff) / 255.0f, ((rgba >> 16) & 0xff) / 255.0f, ((rgba >> 8) & 0xff) / 255.0f,
             (rgba & 0xff) / 255.0f};
    c.a *= alpha;
    return c;
}
} // namespace

Font::Layout Text::Set(const Font& font, float width) const {
    return font.Set(text, size, width, wrap, richText, lineSpacing);
}

const Font::Layout& Text::Laid(const Font& font, float width) const {
    // Each input of the layout must be both compared here and stored below; one left out would
    // leave old letters on show.
    if (laid.font != &font || laid.text != text || laid.size != size || laid.width != width ||
        laid.wrap != wrap || laid.richText != richText || laid.lineSpacing != lineSpacing) {
        font.Set(laid.layout, text, size, width, wrap, richText, lineSpacing);
        laid.font = &font;
        laid.text = text;
        laid.size = size;
        laid.width = width;
        laid.wrap = wrap;
        laid.richText = richText;
        laid.lineSpacing = lineSpacing;
    }
    return laid.layout;
}

void Text::Emit(UiDraw& draw, const UiBox& box, float alpha) const {
    if (!draw.font || text.empty()) return;
    const Font::Layout& layout = Laid(*draw.font, box.rect.Size().x);
    // Relies on the enum running row by row, three to a row: MiddleRight is 5, so column 2, row 1.
    int column = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
    Rect area = box.rect; // in the parent's units; mapped onto the canvas glyph by glyph
    // Row 0, 1 or 2 takes none, half or all of the spare height: a 40-unit block in a 100-unit box
    // starts 30 below the top in row 1.
    float blockTop = area.max.y - (area.Size().y - layout.Height()) * 0.5f * static_cast<float>(row);
    Colour own = Shown(alpha);
    for (auto& line : layout.lines) {
        float left = area.min.x + (area.Size().x - line.width) * 0.5f * static_cast<float>(column);
        for (auto& placed : line.glyphs) {
            if (visibleCharacters >= 0 && placed.order >= visibleCharacters) continue;
            Vec2 topLeft{left + placed.at.x, blockTop - placed.at.y};
            Rect letter{box.ToCanvas({topLeft.x, topLeft.y - placed.size.y}),
                        box.ToCanvas({topLeft.x + placed.size.x, topLeft.y})};
            auto& [tagged, rgba] = layout.colours[static_cast<size_t>(placed.colour)];
            Colour shown = tagged ? TagColour(rgba, own.a) : own;
            // The v coordinates swap because the quad starts at the letter's bottom, which is at
            // the glyph's `uvMax.y`.
            Vec2 uvLow{placed.glyph->uvMin.x, placed.glyph->uvMax.y},
                uvHigh{placed.glyph->uvMax.x, placed.glyph->uvMin.y};
            draw.Quad(draw.fontTexture, letter, uvLow, uvHigh, shown);
            if (placed.bold) {
                // A second pass a hair to the right thickens every stroke.
                Vec2 nudge =
                    box.ToCanvas({topLeft.x + placed.size.x * BoldShift, 0}) - box.ToCanvas({topLeft.x, 0});
                draw.Quad(draw.fontTexture, {letter.min + Vec2(nudge.x, 0), letter.max + Vec2(nudge.x, 0)},
                          uvLow, uvHigh, shown);
            }
        }
    }
}

} // namespace ff
