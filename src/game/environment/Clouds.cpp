/*
 * Rewrites the sideways velocity every frame and passes the vertical one through unchanged.
 */
#include "game/environment/Clouds.h"

#include "engine/physics/body.h"
#include "engine/scene/object.h"

namespace ff {

void Clouds::Start() { rb = GetObject().Get<Body>(); }

void Clouds::Update(float /*dt*/) {
    Body& body = *rb;
    body.SetVelocity({speed * static_cast<float>(facingDirection), body.Velocity().y});
}

} // namespace ff
