#include "game/collectibles/LevelCutscene.h"

#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace ff {

void PlayLevelCutscene(World& /*world*/) { log::Warning("No TimelineManager found in the scene!"); }

} // namespace ff
