#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/schema.h"

namespace ff {

struct UiDraw;
struct UiBox;

/// Anything the interface draws: pictures and text. It takes pointers unless told not to.
class Graphic : public Component {
public:
    static void Describe(Schema<Graphic>& schema) {
        schema.Field("colour", &Graphic::colour).Field("raycastTarget", &Graphic::raycastTarget);
    }
    /// Draws itself into its placed box, faded by `alpha`.
    virtual void Emit(UiDraw& draw, const UiBox& box, float alpha) const = 0;
    /// The colour it is drawn in: its own, times the tint that buttons give when pressed or disabled.
    Colour Shown(float alpha) const;

    Colour colour{1, 1, 1, 1};
    Colour tint{1, 1, 1, 1}; // set by code (buttons), not by data
    bool raycastTarget = true;
};

} // namespace ff
