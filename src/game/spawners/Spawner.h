#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/schema.h"

namespace ff {

/// Makes a row of copies at once: `spawnCount` of them, the first at the spawner and each next one
/// `spawnOffset` further on.
class Spawner : public Component {
public:
    static void Describe(Schema<Spawner>& schema) {
        schema.Required("objectToSpawn", &Spawner::objectToSpawn)
            .Field("spawnCount", &Spawner::spawnCount)
            .Field("spawnOffset", &Spawner::spawnOffset)
            .Field("gizmoColor", &Spawner::gizmoColor)
            .Operation("SpawnObjects", &Spawner::SpawnObjects);
    }

    TemplateRef objectToSpawn;
    int spawnCount = 5;
    Vec2 spawnOffset{1, 0}; // units between neighbours
    Colour gizmoColor{0, 1, 0, 1};

    void SpawnObjects();
    /// Where copy `index` of the row appears.
    Vec2 SpawnPosition(int index) const;
    void DrawOutlines(DebugDraw& draw) const override;
};

} // namespace ff
