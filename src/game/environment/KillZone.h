#pragma once

#include "engine/scene/component.h"
#include "engine/scene/schema.h"

namespace ff {

/// Where the level cannot be left alive: the dinosaur touching the area starts the level over at once,
/// whatever health it has left.
class KillZone : public Component {
public:
    static void Describe(Schema<KillZone>&) {}

    void OnAreaEntered(Collider& other) override;
};

} // namespace ff
