#pragma once

#include "engine/scene/component.h"

namespace ff {

class Collider;
class Object;

/// A trigger area that runs one looping sound effect while the dinosaur is inside: started on entry and
/// stopped on leaving, even when another such area started it. A dinosaur lost or deactivated inside leaves
/// the area as its collider goes, so the sound stops with it.
class ZoneLoopSound : public Component {
public:
    explicit ZoneLoopSound(int loopSfx) : sfx(loopSfx) {}

    void OnAreaEntered(Collider& other) override;
    void OnAreaExited(Collider& other) override;

private:
    static bool IsPlayer(const Object& object);

    int sfx; // index into the effect table
};

} // namespace ff
