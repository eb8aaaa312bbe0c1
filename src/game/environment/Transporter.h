#pragma once

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/schema.h"

namespace ff {

/// A portal: whatever tagged "Player" walks in is stopped, and `teleportDelay` seconds later it is put on
/// `destination`, with the teleport sound at both ends. Each entry runs its own trip.
class Transporter : public Component {
public:
    static void Describe(Schema<Transporter>& schema) {
        schema.Required("destination", &Transporter::destination)
            .Field("teleportDelay", &Transporter::teleportDelay);
    }

    Ref<Object> destination;
    float teleportDelay = 0.5f; // seconds

    void OnAreaEntered(Collider& other) override;

private:
    Routine TeleportPlayer(Ref<Object> player);
};

} // namespace ff
