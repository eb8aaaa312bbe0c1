#pragma once

#include "game/traps/ThrustingSpike.h"

namespace ff {

/// A stone slab with a row of spikes that shoot up out of its top; the twin of Trap_LargeSingleSpike.
class Trap_Platfrom_Spikes : public ThrustingSpike {
public:
    static void Describe(Schema<Trap_Platfrom_Spikes>& schema) { schema.Base<ThrustingSpike>(); }
};

} // namespace ff
