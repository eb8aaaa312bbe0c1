#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/schema.h"

namespace ff {

class Animator;
class Body;

/// A freed goat that dashes off sideways, kicking up its heels, and is gone `destroyTime` seconds after it
/// appears.
class Goat_Pimsy : public Component {
public:
    static void Describe(Schema<Goat_Pimsy>& schema) {
        schema.Field("speed", &Goat_Pimsy::speed).Field("destroyTime", &Goat_Pimsy::destroyTime);
    }

    void Start() override;
    void Update(float /*dt*/) override { Run(); }

    float speed = 6;       // units a second; positive runs right
    float destroyTime = 5; // seconds from its start-up

private:
    void Run();

    Ref<Body> rb;
    Ref<Animator> anim;
};

} // namespace ff
