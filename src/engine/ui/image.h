#pragma once

#include "engine/ui/graphic.h"

#include <string>

namespace ff {

enum class ImageFill { None, Horizontal, Vertical, Radial };
template <> struct EnumNames<ImageFill> {
    static constexpr std::pair<const char*, ImageFill> names[] = {{"None", ImageFill::None},
                                                                  {"Horizontal", ImageFill::Horizontal},
                                                                  {"Vertical", ImageFill::Vertical},
                                                                  {"Radial", ImageFill::Radial}};
};

/// A picture from the atlases (or a flat colour, without a sprite) stretched over the element. Filled, it
/// shows only `fillAmount` of itself: from the left (or, with `fillFromEnd`, the right), from the bottom
/// (top), or clockwise from twelve o'clock (anticlockwise).
class Image : public Graphic {
public:
    static void Describe(Schema<Image>& schema) {
        schema.Base<Graphic>()
            .Field("sprite", &Image::sprite)
            .Field("fill", &Image::fill)
            .Field("fillAmount", &Image::fillAmount)
            .Field("fillFromEnd", &Image::fillFromEnd)
            .Field("preserveAspect", &Image::preserveAspect);
    }
    void Emit(UiDraw& draw, const UiBox& box, float alpha) const override;
    void SetFillAmount(float amount) { fillAmount = Clamp01(amount); }

    std::string sprite; // art path, as the atlases name it; empty draws flat colour
    ImageFill fill = ImageFill::None;
    float fillAmount = 1;
    bool fillFromEnd = false;
    bool preserveAspect = false; // fit the picture inside the element without stretching it

private:
    void EmitRadial(UiDraw& draw, const Rect& area, int texture, Vec2 uvLow, Vec2 uvHigh, Colour shown) const;
};

} // namespace ff
