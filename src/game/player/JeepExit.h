#pragma once

#include "engine/scene/component.h"
#include "engine/scene/schema.h"

namespace ff {

/// The zone where the dinosaur climbs out of the jeep and goes on on foot.
class JeepExit : public Component {
public:
    static void Describe(Schema<JeepExit>&) {}

    void OnAreaEntered(Collider& other) override;
};

} // namespace ff
