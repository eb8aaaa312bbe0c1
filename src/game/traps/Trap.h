#pragma once

#include "engine/scene/component.h"
#include "engine/scene/schema.h"

namespace ff {

/// A hurting object, such as a spike block: a player touching it is knocked back. Smashing hazards destroy it
/// with DestroyObject.
class Trap : public Component {
public:
    static void Describe(Schema<Trap>& schema) {
        schema.Field("breakableFX", &Trap::breakableFX)
            .Field("fxDuration", &Trap::fxDuration)
            .Operation("DestroyObject", &Trap::DestroyObject);
    }

    /// Removes the trap with its burst; only the first call does anything.
    void DestroyObject();
    bool IsBroken() const { return isBreakable; }

    void OnAreaEntered(Collider& other) override { OnTrapAreaEntered(other); }

protected:
    virtual void OnTrapAreaEntered(Collider& other);

private:
    bool isBreakable = false; // set by the first DestroyObject
    TemplateRef breakableFX;  // a particle burst; may be empty
    float fxDuration = 2;     // seconds the burst is kept
};

} // namespace ff
