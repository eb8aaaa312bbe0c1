#pragma once

#include "engine/scene/ref.h"

namespace ff {

class TimelineManager;

/// Has the level's cutscene director play its cutscene; a level without one is told so in the log and goes
/// on without it. The goats and the goat wall share it.
void PlayLevelCutscene(const Ref<TimelineManager>& director);

} // namespace ff
