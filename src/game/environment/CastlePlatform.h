#pragma once

#include "game/environment/CrumblingPlatform.h"

namespace ff {

/// A crumbling block of the keep's stone: its crumble clip calls Explode for a burst of grit and a small
/// shake; the twin of FallingPlatform.
class CastlePlatform : public CrumblingPlatform {
public:
    static void Describe(Schema<CastlePlatform>& schema) {
        schema.Base<CrumblingPlatform>()
            .Field("facingDirection", &CastlePlatform::facingDirection)
            .Operation("Explode", &CastlePlatform::Explode);
    }

    /// The particles when set, and a small screen shake sent with -facingDirection.
    void Explode();

    int facingDirection = -1;
};

} // namespace ff
