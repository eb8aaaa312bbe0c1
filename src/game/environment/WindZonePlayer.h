#pragma once

#include "engine/scene/component.h"
#include "engine/scene/schema.h"

namespace ff {

/// Hands the dinosaur to its own wind physics while it is inside the area: a glide in it is lifted instead of
/// sinking, and leaving gives back its gravity and glide.
class WindZonePlayer : public Component {
public:
    static void Describe(Schema<WindZonePlayer>&) {}

    void OnAreaEntered(Collider& other) override;
    void OnAreaExited(Collider& other) override;
};

} // namespace ff
