#pragma once

#include "engine/scene/component.h"
#include "engine/scene/schema.h"

namespace ff {

/// A block that only heavy blows remove: a ground pound cracks it apart with a burst of rubble. Each blow
/// plays the sound and the burst, even two in one frame.
class Destructible : public Component {
public:
    static void Describe(Schema<Destructible>& schema) {
        schema.Required("destructibleFX", &Destructible::destructibleFX)
            .Field("fxDuration", &Destructible::fxDuration)
            .Operation("DestroyObject", &Destructible::DestroyObject);
    }

    void DestroyObject();

private:
    TemplateRef destructibleFX; // the burst of pieces
    float fxDuration = 2;       // seconds the burst is kept
};

} // namespace ff
