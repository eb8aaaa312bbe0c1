#pragma once

#include "engine/scene/component.h"
#include "engine/scene/schema.h"

namespace ff {

/// A crate that breaks into hearts. Nothing in the code breaks it: the scene binds DestroyObject to the
/// box's own area.
class HealthBox : public Component {
public:
    static void Describe(Schema<HealthBox>& schema) {
        schema.Field("sfxToPlay", &HealthBox::sfxToPlay)
            .Required("breakableFX", &HealthBox::breakableFX)
            .Field("fxDuration", &HealthBox::fxDuration)
            .Operation("DestroyObject", &HealthBox::DestroyObject)
            .Operation("PlayBreakableSFX", &HealthBox::PlayBreakableSFX);
    }

    void DestroyObject();
    void PlayBreakableSFX(int sfx);

private:
    int sfxToPlay = 0;
    TemplateRef breakableFX; // a particle burst
    float fxDuration = 2;    // seconds the burst is kept
};

} // namespace ff
