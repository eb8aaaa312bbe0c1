#pragma once

#include "game/environment/WaypointPlatform.h"

namespace ff {

/// A platform on a loop of waypoints that carries the player, usually up and down; the twin of
/// MovingPlatform.
class UpDownPlatform : public WaypointPlatform {
public:
    static void Describe(Schema<UpDownPlatform>& schema) { schema.Base<WaypointPlatform>(); }
};

} // namespace ff
