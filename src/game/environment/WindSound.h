#pragma once

#include "engine/scene/schema.h"
#include "game/common/sfx.h"
#include "game/environment/ZoneLoopSound.h"

namespace ff {

/// A gust of wind: the wind loops while the dinosaur is inside the area.
class WindSound : public ZoneLoopSound {
public:
    static void Describe(Schema<WindSound>&) {}
    WindSound() : ZoneLoopSound(Sfx::WindLoop) {}
};

} // namespace ff
