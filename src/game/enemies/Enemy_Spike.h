#pragma once

#include "game/enemies/Enemy.h"

namespace ff {

/// A prickly walker that stops and raises its spikes while the dinosaur is near ahead of it, and cannot be
/// hurt while they are out. It walks on again a while after the dinosaur has gone.
class Enemy_Spike : public Enemy {
public:
    static void Describe(Schema<Enemy_Spike>& schema) {
        schema.Base<Enemy>()
            .Field("playerCheck", &Enemy_Spike::playerCheck)
            .Field("checkRadius", &Enemy_Spike::checkRadius)
            .Field("spikeFX", &Enemy_Spike::spikeFX)
            .Field("spikeFXSpawnPoint", &Enemy_Spike::spikeFXSpawnPoint)
            .Field("returnDelay", &Enemy_Spike::returnDelay);
    }

    void Start() override;
    void Update(float dt) override;
    bool PlayerDetected() const { return playerDetected; }

private:
    void SpawnSpikeFX();

    Ref<Object> playerCheck;
    float checkRadius = 1;
    TemplateRef spikeFX;
    Ref<Object> spikeFXSpawnPoint;
    float returnDelay = 2; // seconds the spikes stay out after the dinosaur left
    bool playerDetected = false;
    bool spikeSpawned = false;
    float lastSeenTime = 0; // game time, seconds
};

} // namespace ff
