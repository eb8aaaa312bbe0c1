#pragma once

#include "engine/scene/component.h"
#include "engine/scene/schema.h"

namespace ff {

/// Lets the hearts out of a health box.
class Health_DropController : public Component {
public:
    static void Describe(Schema<Health_DropController>& schema) {
        schema.Field("health", &Health_DropController::health)
            .Field("dropAmount", &Health_DropController::dropAmount)
            .Operation("DropFruits", &Health_DropController::DropFruits);
    }

    /// Lets out `dropAmount` hearts where the box stands, each gone 8 s later. (Hearts, whatever the name.)
    void DropFruits();

private:
    TemplateRef health;
    int dropAmount = 1;
};

} // namespace ff
