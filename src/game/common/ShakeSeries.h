#pragma once

#include "engine/scene/routine.h"
#include "game/core/PlayerManager.h"

namespace ff {

/// A run of screen shakes: one shake of `size` toward `direction`, then a wait of `interval` seconds of game
/// time, `times` times. Start it on the component whose life it should share.
Routine ShakeSeries(int direction, int times, float interval, PlayerManager::ShakeSize size);

} // namespace ff
