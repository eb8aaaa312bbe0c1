#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/schema.h"

namespace ff {

/// The blast of the extra-large ground pound, made where the dinosaur lands from a pound. At its start it
/// hits every enemy in its circle and smashes every prop; its clip shakes the screen once more.
class XlPound : public Component {
public:
    static constexpr int PoundDamage = 8;

    static void Describe(Schema<XlPound>& schema) {
        schema.Required("poundCheck", &XlPound::poundCheck)
            .Field("poundCheckRadius", &XlPound::poundCheckRadius)
            .Operation("XLShake", &XlPound::XLShake);
    }

    void XLShake();

    void Start() override;
    void DrawOutlines(DebugDraw& draw) const override;

    float poundCheckRadius = 3; // world units

private:
    void CheckGroundPoundCollision();

    Ref<Object> poundCheck;
    int facingDirection = 1; // the direction its shake is given; never changes
};

} // namespace ff
