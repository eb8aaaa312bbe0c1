#pragma once

#include "engine/scene/component.h"
#include "engine/scene/schema.h"

#include <string>

namespace ff {

class SpriteMaterial;

/// What the blades of one grass patch share: how far the dinosaur's speed bends them, how quickly they bend
/// and straighten, and the speed below which it slips through without bending them.
class GrassVelocityController : public Component {
public:
    static void Describe(Schema<GrassVelocityController>& schema) {
        schema.Field("ExternalInfluenceStrngth", &GrassVelocityController::ExternalInfluenceStrngth)
            .Field("EaseIntime", &GrassVelocityController::EaseIntime)
            .Field("EaseOutTime", &GrassVelocityController::EaseOutTime)
            .Field("VelocityThreshold", &GrassVelocityController::VelocityThreshold);
    }

    /// Bends one blade by this much at once.
    void InfluenceGrass(SpriteMaterial& mat, float XVelocity) const;
    const std::string& InfluenceName() const { return _externalInfluence; }

    float ExternalInfluenceStrngth = 0.25f; // bend per unit of the dinosaur's speed, 0 to 1
    float EaseIntime = 0.15f;               // seconds
    float EaseOutTime = 0.15f;              // seconds
    float VelocityThreshold = 5;            // units per second

private:
    std::string _externalInfluence = "_ExternalInfluence"; // the blades' bending parameter
};

} // namespace ff
