#pragma once

#include "engine/scene/component.h"
#include "engine/scene/schema.h"

namespace ff {

/// An area that finishes enemies already beaten as they pass through it; a living enemy passes unharmed.
class KillEnemy : public Component {
public:
    static void Describe(Schema<KillEnemy>&) {}

    void OnAreaEntered(Collider& other) override;
};

} // namespace ff
