#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/schema.h"
#include "engine/ui/pointer_receiver.h"

namespace ff {

class Player;

/// The touch bite button: a press bites; the release does nothing.
class CrunchButton_UI : public Component, public PointerReceiver {
public:
    static void Describe(Schema<CrunchButton_UI>&) {}
    void OnPointerDown(const PointerEvent& event) override;

    Ref<Player> player; // the one the last press reached
};

} // namespace ff
