#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/schema.h"
#include "game/spawners/ObjectPool.h"

#include <string>

namespace ff {

/// The end of a boulder's run: anything tagged `trapTag` that enters its area goes back to `objectPool`, a
/// boulder with its despawn dust first.
class DestroyZone : public Component {
public:
    static void Describe(Schema<DestroyZone>& schema) {
        schema.Required("objectPool", &DestroyZone::objectPool).Field("trapTag", &DestroyZone::trapTag);
    }

    Ref<ObjectPool> objectPool;
    std::string trapTag = "Trap";

    void OnAreaEntered(Collider& other) override;
};

} // namespace ff
