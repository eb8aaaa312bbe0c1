#pragma once

#include "game/environment/WaypointPlatform.h"

namespace ff {

/// A platform on a loop of waypoints that carries the player; the twin of UpDownPlatform.
class MovingPlatform : public WaypointPlatform {
public:
    static void Describe(Schema<MovingPlatform>& schema) { schema.Base<WaypointPlatform>(); }
};

} // namespace ff
