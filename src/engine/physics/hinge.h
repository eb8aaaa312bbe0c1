#pragma once

#include "engine/base/math.h"
#include "engine/physics/body.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/schema.h"

class b2Joint;

namespace ff {

/// Pins the body on this object to a point it turns about: a pivot on another body, or a fixed point in the
/// world when `connectedBody` is empty. The pivot is `anchor` (units, from the object's position) where the
/// object stands when the joint is made, which is at the first physics step after both bodies exist. Once
/// the body it was pinned to is gone, it hangs free.
class Hinge : public Component {
public:
    static void Describe(Schema<Hinge>& schema) {
        schema.Field("connectedBody", &Hinge::connectedBody).Field("anchor", &Hinge::anchor);
    }

    Ref<Body> connectedBody;
    Vec2 anchor{0, 0};

    /// Where the pivot is now, in world units.
    Vec2 WorldAnchor() const;
    bool Joined() const { return joint != nullptr; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    b2Joint* joint = nullptr;
    bool toBody = false; // it has been joined to another body, so an empty one means that body is gone
};

} // namespace ff
