#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/schema.h"
#include "engine/ui/pointer_receiver.h"

namespace ff {

class Player;

/// The touch jump button: a press jumps (or double-jumps, or glides) whatever the dinosaur is doing, and the
/// release lets go of the jump, which ends a glide.
class JumpButton_UI : public Component, public PointerReceiver {
public:
    static void Describe(Schema<JumpButton_UI>&) {}
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    Ref<Player> player; // the one the last press reached; only it hears the release
};

} // namespace ff
