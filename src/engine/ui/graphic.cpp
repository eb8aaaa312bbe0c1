/*
 * Multiplies a graphic's colour by its tint, then fades alpha alone.
 */
#include "engine/ui/graphic.h"

namespace ff {

Colour Graphic::Shown(float alpha) const {
    Colour shown = colour * tint;
    shown.a *= alpha;
    return shown;
}

} // namespace ff
