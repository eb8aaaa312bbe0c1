#pragma once

#include "engine/scene/component.h"
#include "engine/scene/schema.h"

namespace ff {

/// Throws out fruits where it stands; dying enemies and broken props call it.
class Enemy_DropController : public Component {
public:
    static void Describe(Schema<Enemy_DropController>& schema) {
        schema.Field("fruit", &Enemy_DropController::fruit)
            .Field("dropAmount", &Enemy_DropController::dropAmount)
            .Operation("DropFruits", &Enemy_DropController::DropFruits);
    }

    /// Throws `dropAmount` fruits of random kinds, each gone 10 s later.
    void DropFruits();

private:
    TemplateRef fruit; // carries a thrown fruit on its root or a child
    int dropAmount = 0;
};

} // namespace ff
