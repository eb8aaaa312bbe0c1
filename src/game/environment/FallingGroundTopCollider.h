#pragma once

#include "engine/scene/component.h"
#include "engine/scene/schema.h"

namespace ff {

/// The top of a moving piece of ground: the player standing in its area rides it, and is let go on leaving.
class FallingGroundTopCollider : public Component {
public:
    static void Describe(Schema<FallingGroundTopCollider>&) {}

    void OnAreaEntered(Collider& other) override;
    void OnAreaExited(Collider& other) override;
};

} // namespace ff
