/*
 * Writes a bend straight into a blade's material under the patch's parameter name.
 */
#include "game/environment/GrassVelocityController.h"

#include "engine/graphics/sprite_material.h"

namespace ff {

void GrassVelocityController::InfluenceGrass(SpriteMaterial& mat, float XVelocity) const {
    mat.Set(_externalInfluence, XVelocity);
}

} // namespace ff
