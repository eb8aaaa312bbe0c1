#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/schema.h"

namespace ff {

class Body;
class Player;

/// A current that takes the dinosaur's steering away while it is inside and carries it to the right at
/// `moveSpeed`; its jump and fall are its own. Leaving hands the steering back, at the speed it has.
class ForceMoveRight : public Component {
public:
    static void Describe(Schema<ForceMoveRight>& schema) {
        schema.Field("moveSpeed", &ForceMoveRight::moveSpeed);
    }

    float moveSpeed = 5; // units a second

    void OnAreaEntered(Collider& other) override;
    void OnAreaExited(Collider& other) override;
    void FixedUpdate(float dt) override;

private:
    bool isMoving = false;
    Ref<Body> playerRb;
    Ref<Player> player;
};

} // namespace ff
