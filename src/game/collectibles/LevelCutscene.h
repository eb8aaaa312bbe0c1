#pragma once

namespace ff {

class World;

/// Has the level's cutscene director play its cutscene; a level without one is told so in the log and goes
/// on without it. The goats and the goat wall share it.
void PlayLevelCutscene(World& world);

} // namespace ff
