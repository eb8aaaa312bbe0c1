#pragma once

#include "engine/input/input_system.h"
#include "engine/scene/world.h"

namespace ff {

/// The world's input: queued device events become action callbacks at the start of each frame.
class WorldInput : public WorldSystem, public InputSystem {
public:
    void Input() override { Dispatch(); }
};

} // namespace ff
