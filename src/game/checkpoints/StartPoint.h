#pragma once

#include "engine/scene/component.h"
#include "engine/scene/schema.h"

namespace ff {

/// Prepares a run when the level opens and starts the run timer at the player's first touch.
class StartPoint : public Component {
public:
    static void Describe(Schema<StartPoint>& schema) {
        schema.Required("respPoint", &StartPoint::respPoint).Field("bgmToPlay", &StartPoint::bgmToPlay);
    }
    void Start() override;
    void OnAreaEntered(Collider& other) override;
    /// Where the dinosaur first appears and comes back until a checkpoint is passed.
    Object* RespawnPoint() const { return respPoint.Get(); }

private:
    Ref<Object> respPoint;
    int bgmToPlay = 0;
    bool hasPlayedAnimation = false;
};

} // namespace ff
