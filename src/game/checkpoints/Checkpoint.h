#pragma once

#include "engine/scene/component.h"
#include "engine/scene/schema.h"

namespace ff {

/// Moves the respawn point here whenever the player passes. The last checkpoint touched wins, an earlier one
/// touched again included. Its object carries an animator with the trigger "activate".
class Checkpoint : public Component {
public:
    static void Describe(Schema<Checkpoint>&) {}
    void OnAreaEntered(Collider& other) override;
};

} // namespace ff
