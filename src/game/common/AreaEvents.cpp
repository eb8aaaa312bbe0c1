/*
 * Runs the whole onEntered list at each entry that passes the exact tag comparison.
 */
#include "game/common/AreaEvents.h"

#include "engine/physics/collider.h"
#include "engine/scene/object.h"

namespace ff {

void AreaEvents::OnAreaEntered(Collider& other) {
    if (!tag.empty() && other.GetObject().tag != tag) return;
    CallAll(GetWorld(), onEntered);
}

} // namespace ff
