#pragma once

#include "engine/scene/component.h"
#include "engine/scene/schema.h"

namespace ff {

/// A springboard that throws the dinosaur up at `pushForce` when it comes into the bed's area. One bounce
/// spends it: its bounce clip re-arms it by calling CanUseAgain.
class Trap_Trampoline : public Component {
public:
    static void Describe(Schema<Trap_Trampoline>& schema) {
        schema.Field("pushForce", &Trap_Trampoline::pushForce)
            .Operation("CanUseAgain", &Trap_Trampoline::CanUseAgain);
    }

    void OnAreaEntered(Collider& other) override;

    float pushForce = 20; // units per second, upward
    bool canBeUsed = true;

private:
    void CanUseAgain() { canBeUsed = true; }
};

} // namespace ff
