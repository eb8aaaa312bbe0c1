/*
 * Looks the pointer input up once, then writes its mode again on each update if one was found.
 */
#include "game/player/ForceMouseTouchInput.h"

#include "engine/scene/object.h"
#include "engine/ui/pointer_input.h"

namespace ff {

void ForceMouseTouchInput::Awake() { module = GetObject().Get<PointerInput>(); }

void ForceMouseTouchInput::Update(float /*dt*/) {
    if (module) module->mode = PointerMode::MouseAsOneFingersEach;
}

} // namespace ff
