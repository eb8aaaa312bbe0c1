#pragma once

#include "game/environment/CrumblingPlatform.h"

namespace ff {

/// A crumbling platform that puffs its particles as the player lands; the twin of CastlePlatform.
class FallingPlatform : public CrumblingPlatform {
public:
    static void Describe(Schema<FallingPlatform>& schema) { schema.Base<CrumblingPlatform>(); }

protected:
    void OnLanding() override;
};

} // namespace ff
