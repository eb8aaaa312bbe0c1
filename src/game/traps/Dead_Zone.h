#pragma once

#include "engine/scene/component.h"
#include "engine/scene/schema.h"

namespace ff {

/// A kill area, such as the bottom of a pit: the player touching it falls, losing a health point and coming
/// back at the last respawn point. One fall for each entry.
class Dead_Zone : public Component {
public:
    static void Describe(Schema<Dead_Zone>&) {}

    void OnAreaEntered(Collider& other) override;
};

} // namespace ff
