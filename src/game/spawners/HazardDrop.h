#pragma once

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/schema.h"

#include <vector>

namespace ff {

/// What the hazard spawners share: dropping one hazard from a spawn point picked at random, with an optional
/// marker on the ground below it for `telegraphLifetime` seconds. The hazard ends by its own components, or
/// after `hazardLifetime` seconds if it has not by then: a rock that misses every log over open water finds
/// no ground to break on and would fall for ever.
class HazardDrop : public Component {
public:
    static void Describe(Schema<HazardDrop>& schema) {
        schema.Field("hazardPrefab", &HazardDrop::hazardPrefab)
            .Required("spawnPoints", &HazardDrop::spawnPoints)
            .Field("spawnInterval", &HazardDrop::spawnInterval)
            .Field("telegraphPrefab", &HazardDrop::telegraphPrefab)
            .Field("telegraphLifetime", &HazardDrop::telegraphLifetime)
            .Field("hazardLifetime", &HazardDrop::hazardLifetime)
            .Field("groundY", &HazardDrop::groundY);
    }

    TemplateRef hazardPrefab;
    std::vector<Ref<Object>> spawnPoints;
    float spawnInterval = 0.5f; // seconds between hazards
    TemplateRef telegraphPrefab;
    float telegraphLifetime = 1.2f; // seconds
    float hazardLifetime = 0;       // seconds; 0 leaves the hazard to its own components
    float groundY = -2.5f;          // height of the ground marker

    bool IsSpawning() const { return isSpawning; }

protected:
    void SpawnHazard();

    bool isSpawning = false;
};

} // namespace ff
