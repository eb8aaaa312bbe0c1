/*
 * Releases the blasts from a single routine begun by Start, which makes one, hands it its path,
 * waits and repeats. A count of zero releases nothing.
 */
#include "game/traps/FireBlastSpawner.h"

#include "engine/base/debug_draw.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "game/traps/FireBlast.h"

namespace ff {

void FireBlastSpawner::Start() { StartRoutine(SpawnFireBlasts()); }

// The points are read at each release, so moving them changes only the blasts still to come.
Routine FireBlastSpawner::SpawnFireBlasts() {
    for (int i = 0; i < numberOfBlasts; ++i) {
        Vec2 start = startPoint->Position();
        Object* blast = GetWorld().Instantiate(fireBlastPrefab.path, start);
        // Counted before the check below, so a template that yields no FireBlast still uses up one
        // release.
        ++released;
        if (FireBlast* fire = blast ? blast->Get<FireBlast>() : nullptr)
            fire->Initialize(start, endPoint->Position(), speed, fadeTime, stopDuration);
        else
            log::Error("FireBlast script not found on instantiated object!");
        // With 3 blasts and a delay of 1, they leave about 0, 1 and 2 seconds into the routine.
        co_await Seconds(spawnDelay);
    }
}

void FireBlastSpawner::DrawOutlines(DebugDraw& draw) const {
    if (startPoint && endPoint)
        draw.Line(startPoint->Position(), endPoint->Position(), Colour{1, 0.5f, 0, 1});
}

} // namespace ff
