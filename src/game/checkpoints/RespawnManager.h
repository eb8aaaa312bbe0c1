#pragma once

#include "engine/scene/component.h"
#include "engine/scene/schema.h"

namespace ff {

/// Marks the object that groups a level's checkpoints. It does nothing by itself: the checkpoints and the
/// player manager keep the respawn point.
class RespawnManager : public Component {
public:
    static void Describe(Schema<RespawnManager>&) {}
};

} // namespace ff
