/*
 * Resolves the director at the moment of the call, so one that has since been removed leads to the
 * warning.
 */
#include "game/collectibles/LevelCutscene.h"

#include "engine/base/log.h"
#include "game/cutscenes/TimelineManager.h"

namespace ff {

void PlayLevelCutscene(const Ref<TimelineManager>& director) {
    if (TimelineManager* found = director.Get())
        found->PlayCutscene();
    else
        log::Warning("No TimelineManager found in the scene!");
}

} // namespace ff
