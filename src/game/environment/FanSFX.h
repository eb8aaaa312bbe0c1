#pragma once

#include "engine/scene/schema.h"
#include "game/common/sfx.h"
#include "game/environment/ZoneLoopSound.h"

namespace ff {

/// A fan's updraft: the fan's whir loops while the dinosaur is inside the area.
class FanSFX : public ZoneLoopSound {
public:
    static void Describe(Schema<FanSFX>&) {}
    FanSFX() : ZoneLoopSound(Sfx::FanLoop) {}
};

} // namespace ff
