/*
 * Moves its object by backgroundSpeed times dt, so frame rate doesn't change the drift.
 */
#include "game/ui/MainMenu_Background.h"

#include "engine/scene/object.h"

namespace ff {

void MainMenu_Background::Update(float dt) {
    Object& object = GetObject();
    object.SetPosition(object.Position() + backgroundSpeed * dt);
}

} // namespace ff
