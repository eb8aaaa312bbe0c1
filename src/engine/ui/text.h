#pragma once

#include "engine/ui/font.h"
#include "engine/ui/graphic.h"

#include <string>

namespace ff {

enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
template <> struct EnumNames<TextAlignment> {
    static constexpr std::pair<const char*, TextAlignment> names[] = {
        {"UpperLeft", TextAlignment::UpperLeft},       {"UpperCenter", TextAlignment::UpperCenter},
        {"UpperRight", TextAlignment::UpperRight},     {"MiddleLeft", TextAlignment::MiddleLeft},
        {"MiddleCenter", TextAlignment::MiddleCenter}, {"MiddleRight", TextAlignment::MiddleRight},
        {"LowerLeft", TextAlignment::LowerLeft},       {"LowerCenter", TextAlignment::LowerCenter},
        {"LowerRight", TextAlignment::LowerRight}};
};

/// Text in the game's font, set inside the element: `size` layout units from line to line's letter height,
/// wrapped at the element's width, aligned in it. Text is a picture of letters and takes no pointers unless
/// told to.
class Text : public Graphic {
public:
    static constexpr float SmallestReadable = 30; // layout units; smaller text is hard to read on a phone

    static void Describe(Schema<Text>& schema) {
        schema.Base<Graphic>()
            .Field("text", &Text::text)
            .Field("size", &Text::size)
            .Field("alignment", &Text::alignment)
            .Field("wrap", &Text::wrap)
            .Field("richText", &Text::richText)
            .Field("lineSpacing", &Text::lineSpacing)
            .Field("visibleCharacters", &Text::visibleCharacters);
    }
    Text() { raycastTarget = false; }

    void SetText(std::string value) { text = std::move(value); }
    void SetSize(float value) { size = value; }
    void SetColour(Colour value) { colour = value; }
    void SetAlignment(TextAlignment value) { alignment = value; }

    /// The letters as they would be set in a box `width` units wide.
    Font::Layout Set(const Font& font, float width) const;
    void Emit(UiDraw& draw, const UiBox& box, float alpha) const override;

    std::string text;
    float size = 40;
    TextAlignment alignment = TextAlignment::MiddleCenter;
    bool wrap = true;
    bool richText = true;
    float lineSpacing = 1;
    /// How many of the visible characters are drawn (a typewriter counts them up); -1 for all.
    int visibleCharacters = -1;

private:
    /// The letters as last set, and what they were set from: a text that stays as it is is not set again
    /// every frame.
    struct SetLetters {
        const Font* font = nullptr;
        std::string text;
        float size = 0, width = 0, lineSpacing = 0;
        bool wrap = false, richText = false;
        Font::Layout layout;
    };
    const Font::Layout& Laid(const Font& font, float width) const;
    mutable SetLetters laid;
};

} // namespace ff
