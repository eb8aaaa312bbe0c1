#pragma once

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/schema.h"

namespace ff {

class BoxCollider;

/// Makes a platform one-way: its box is solid while the player's feet are at or above `surface`, and lets
/// the player through from below. Outside its area the box is always solid.
class PlatfromCollisionHandler : public Component {
public:
    static void Describe(Schema<PlatfromCollisionHandler>& schema) {
        schema.Field("surface", &PlatfromCollisionHandler::surface);
    }

    void Awake() override;
    void OnAreaStay(Collider& other) override;
    void OnAreaExited(Collider& other) override;

    Ref<Object> surface; // its height is where the player walks

private:
    Ref<BoxCollider> platformCollider;
};

} // namespace ff
