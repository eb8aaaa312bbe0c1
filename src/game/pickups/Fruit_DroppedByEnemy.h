#pragma once

#include "engine/physics/body.h"
#include "game/pickups/Fruit_Droped_ByPlayer.h"

#include <optional>
#include <vector>

namespace ff {

/// A fruit thrown out by a dying enemy or a broken prop: launched in one of its directions, it can be
/// caught by touch from 0.3 s and pulled by the fruit magnet from 0.9 s.
class Fruit_DroppedByEnemy : public Fruit_Droped_ByPlayer {
public:
    template <typename T> static void Describe(Schema<T>& schema) {
        Fruit_Droped_ByPlayer::Describe(schema);
        schema.Field("dropDirection", &Fruit_DroppedByEnemy::dropDirection)
            .Field("force", &Fruit_DroppedByEnemy::force);
    }

    void Start() override;
    /// Drifts as a lost fruit does, and is removed once it has fallen below the level's kill line.
    void Update(float dt) override;

protected:
    Routine BlinkImage() override;

private:
    Ref<Body> rb;
    std::vector<Vec2> dropDirection{{0, 1}};
    float force = 1;
    std::optional<float> killLine;
};

} // namespace ff
