#pragma once

#include "engine/scene/component.h"
#include "engine/scene/schema.h"

namespace ff {

/// The parked jeep: the dinosaur that touches it climbs in. The jeep turns to the side it drives off to and
/// plays its "activate" clip, whose event calls Destroy once the dinosaur's own jeep has taken its place.
class JeepEnter : public Component {
public:
    static void Describe(Schema<JeepEnter>& schema) { schema.Operation("Destroy", &JeepEnter::Destroy); }

    void OnAreaEntered(Collider& other) override;

private:
    void Destroy();
};

} // namespace ff
