#pragma once

#include "engine/scene/component.h"
#include "engine/scene/schema.h"

namespace ff {

/// Anything that hurts the dinosaur by touch: a player entering one of this object's trigger areas is
/// knocked back, with this object as the source of the hit. Hazards that hurt only under their own
/// conditions replace the reaction.
class Damage : public Component {
public:
    static void Describe(Schema<Damage>&) {}

    void OnAreaEntered(Collider& other) override { OnDamageAreaEntered(other); }

protected:
    virtual void OnDamageAreaEntered(Collider& other);
};

} // namespace ff
