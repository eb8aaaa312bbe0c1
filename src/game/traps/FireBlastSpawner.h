#pragma once

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/schema.h"

namespace ff {

/// Releases `numberOfBlasts` fire blasts `spawnDelay` seconds apart, each handed the path from `startPoint`
/// to `endPoint` as it leaves; after the last one the spawner is done and the blasts cycle on by themselves.
class FireBlastSpawner : public Component {
public:
    static void Describe(Schema<FireBlastSpawner>& schema) {
        schema.Required("fireBlastPrefab", &FireBlastSpawner::fireBlastPrefab)
            .Required("startPoint", &FireBlastSpawner::startPoint)
            .Required("endPoint", &FireBlastSpawner::endPoint)
            .Field("numberOfBlasts", &FireBlastSpawner::numberOfBlasts)
            .Field("spawnDelay", &FireBlastSpawner::spawnDelay)
            .Field("speed", &FireBlastSpawner::speed)
            .Field("fadeTime", &FireBlastSpawner::fadeTime)
            .Field("stopDuration", &FireBlastSpawner::stopDuration);
    }

    void Start() override;
    void DrawOutlines(DebugDraw& draw) const override;

    TemplateRef fireBlastPrefab;
    Ref<Object> startPoint;
    Ref<Object> endPoint;
    int numberOfBlasts = 3;
    float spawnDelay = 1;      // seconds between two releases
    float speed = 2;           // units per second
    float fadeTime = 1;        // seconds of each fade
    float stopDuration = 0.5f; // seconds each blast flares at the end

    int Released() const { return released; }

private:
    Routine SpawnFireBlasts();

    int released = 0;
};

} // namespace ff
