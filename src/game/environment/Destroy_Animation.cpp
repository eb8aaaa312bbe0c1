/*
 * Removes the whole object, not just this component.
 */
#include "game/environment/Destroy_Animation.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace ff {

void Destroy_Animation::Destroy() { GetWorld().Remove(GetObject()); }

} // namespace ff
