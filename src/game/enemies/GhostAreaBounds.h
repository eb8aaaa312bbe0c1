#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/schema.h"

namespace ff {

class BoxCollider;

/// The box a ghost haunts: it knows whether the dinosaur is inside, and hums while it is. A dinosaur removed
/// inside it (a fall, a death) has left it.
class GhostAreaBounds : public Component {
public:
    static void Describe(Schema<GhostAreaBounds>&) {}

    void Awake() override;
    void Update(float dt) override;
    void OnAreaEntered(Collider& other) override;
    void OnAreaExited(Collider& other) override;

    bool playerInside() const { return inside; }

private:
    void PlayerLeft();

    Ref<BoxCollider> boxCollider;
    Ref<Collider> playerCollider; // the one that came in; empty once the player was removed
    bool inside = false;
};

} // namespace ff
