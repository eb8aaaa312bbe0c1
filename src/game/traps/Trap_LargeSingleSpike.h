#pragma once

#include "game/traps/ThrustingSpike.h"

namespace ff {

/// One great stake that bursts up out of the ground and sinks back; the twin of Trap_Platfrom_Spikes.
class Trap_LargeSingleSpike : public ThrustingSpike {
public:
    static void Describe(Schema<Trap_LargeSingleSpike>& schema) { schema.Base<ThrustingSpike>(); }
};

} // namespace ff
