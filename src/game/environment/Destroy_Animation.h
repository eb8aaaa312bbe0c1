#pragma once

#include "engine/scene/component.h"
#include "engine/scene/schema.h"

namespace ff {

/// Lets a clip remove its own object when it has played out (an event calling Destroy).
class Destroy_Animation : public Component {
public:
    static void Describe(Schema<Destroy_Animation>& schema) {
        schema.Operation("Destroy", &Destroy_Animation::Destroy);
    }
    void Destroy();
};

} // namespace ff
