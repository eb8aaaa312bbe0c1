#pragma once

#include "engine/scene/component.h"
#include "engine/scene/schema.h"

namespace ff {

/// Rocks a plant gently about its pivot, as if in a breeze. Each one takes its phase from where it stands,
/// so that a row of ferns never moves in step.
class Sway : public Component {
public:
    static void Describe(Schema<Sway>& schema) {
        schema.Field("angle", &Sway::angle).Field("period", &Sway::period);
    }
    void Start() override;
    void Update(float dt) override;

private:
    float angle = 3;     // degrees either way
    float period = 3.2f; // seconds for one swing there and back
    float rest = 0;
    float phase = 0;
};

} // namespace ff
