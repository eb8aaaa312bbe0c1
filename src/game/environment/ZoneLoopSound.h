#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace ff {

class Collider;
class Object;

/// A trigger area that runs one looping sound effect while the dinosaur is inside: started on entry and
/// stopped on leaving, even when another such area started it. A dinosaur lost inside raises no leaving of
/// its own, so the area also stops the sound once the one that started it is gone.
class ZoneLoopSound : public Component {
public:
    explicit ZoneLoopSound(int loopSfx) : sfx(loopSfx) {}

    void OnAreaEntered(Collider& other) override;
    void OnAreaExited(Collider& other) override;
    void Update(float dt) override;

private:
    static bool IsPlayer(const Object& object);
    void StopLoop();

    int sfx;              // index into the effect table
    Ref<Object> listener; // the dinosaur the sound runs for
    bool running = false;
};

} // namespace ff
