#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/schema.h"
#include "game/spawners/Spawner.h"

namespace ff {

/// Fires its row spawner when the dinosaur walks into the area, then rests for `cooldownTime` seconds, in
/// which entries spawn nothing.
class TriggerSpawner : public Component {
public:
    static void Describe(Schema<TriggerSpawner>& schema) {
        schema.Required("spawner", &TriggerSpawner::spawner)
            .Field("cooldownTime", &TriggerSpawner::cooldownTime);
    }

    Ref<Spawner> spawner;
    float cooldownTime = 3; // seconds

    void OnAreaEntered(Collider& other) override;

private:
    Routine CooldownRoutine();

    bool isOnCooldown = false;
};

} // namespace ff
