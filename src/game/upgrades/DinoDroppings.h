#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/schema.h"

namespace ff {

/// The droppings upgrade, on its child of the dinosaur: from the moment the child first shows, a dropping
/// falls from `spawnPoint` every `spawnInterval` seconds, the first at once.
class DinoDroppings : public Component {
public:
    static void Describe(Schema<DinoDroppings>& schema) {
        schema.Required("spawnPoint", &DinoDroppings::spawnPoint)
            .Required("dinoDroppingsPrefab", &DinoDroppings::dinoDroppingsPrefab)
            .Field("spawnInterval", &DinoDroppings::spawnInterval)
            .Field("xSpeed", &DinoDroppings::xSpeed)
            .Field("ySpeed", &DinoDroppings::ySpeed);
    }

    void Start() override;

    float spawnInterval = 4; // seconds of game time
    float xSpeed = 0;        // world units a second given to each dropping
    float ySpeed = -5;

private:
    Routine SpawnObjects();

    Ref<Object> spawnPoint;
    TemplateRef dinoDroppingsPrefab;
};

} // namespace ff
