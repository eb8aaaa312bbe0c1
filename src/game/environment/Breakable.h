#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/schema.h"

namespace ff {

/// A prop that attackers smash: crates and the like. Breaking it plays its sound, throws out the loot of the
/// drop controllers on its object and bursts; it goes for good, or comes back at its starting place after
/// `respawnTime` when `canRespawn` is set.
class Breakable : public Component {
public:
    static void Describe(Schema<Breakable>& schema) {
        schema.Field("breakableFX", &Breakable::breakableFX)
            .Field("fxDuration", &Breakable::fxDuration)
            .Field("sfxToPlay", &Breakable::sfxToPlay)
            .Field("canRespawn", &Breakable::canRespawn)
            .Field("respawnTime", &Breakable::respawnTime)
            .Operation("DestroyObject", &Breakable::DestroyObject)
            .Operation("PlayBreakableSFX", &Breakable::PlayBreakableSFX)
            .Operation("ResetObject", &Breakable::ResetObject)
            .Operation("RespawnObject", &Breakable::RespawnObject);
    }

    void Start() override;

    /// Breaks the prop once; later calls do nothing until it has come back or been reset.
    void DestroyObject();
    void PlayBreakableSFX(int sfx);
    /// Lets the prop be broken again.
    void ResetObject() { isBreakable = false; }

    bool IsBroken() const { return isBreakable; }

private:
    void RespawnObject();

    TemplateRef breakableFX; // a particle burst, optional
    float fxDuration = 2;    // seconds the burst is kept
    int sfxToPlay = 0;
    bool canRespawn = false;
    float respawnTime = 5; // seconds
    Vec2 initialPosition{};
    float initialRotation = 0; // degrees
    bool isBreakable = false;  // set once broken
};

} // namespace ff
