#pragma once

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/schema.h"

namespace ff {

/// A platform that sinks under the dinosaur, carrying it down, for at most `maxDescentTime` seconds a stay
/// and no lower than `minYOffset` under where it rests; once the dinosaur is off it rises back. Its sensor
/// area lies on its top, so that whoever stands there is inside it.
class Trap_spikeDoorUpDownPlatform : public Component {
public:
    static void Describe(Schema<Trap_spikeDoorUpDownPlatform>& schema) {
        schema.Field("descendSpeed", &Trap_spikeDoorUpDownPlatform::descendSpeed)
            .Field("ascendSpeed", &Trap_spikeDoorUpDownPlatform::ascendSpeed)
            .Field("maxDescentTime", &Trap_spikeDoorUpDownPlatform::maxDescentTime)
            .Field("minYOffset", &Trap_spikeDoorUpDownPlatform::minYOffset);
    }

    void Start() override;
    void Update(float dt) override;
    void OnAreaEntered(Collider& other) override;
    void OnAreaExited(Collider& other) override;
    void DrawOutlines(DebugDraw& draw) const override;

    float descendSpeed = 1;   // units per second
    float ascendSpeed = 2;    // units per second
    float maxDescentTime = 5; // seconds of sinking in one stay
    float minYOffset = -5;    // lowest point, from the height it rests at

    bool PlayerOnPlatform() const { return playerOnPlatform; }
    float DescentTimer() const { return descentTimer; }
    float MinYPosition() const { return minYPosition; }
    Vec2 StartPosition() const { return startPosition; }

private:
    void Sink(float dt);
    void Rise(float dt);

    float descentTimer = 0;
    Vec2 startPosition{0, 0};
    float minYPosition = 0;
    bool playerOnPlatform = false;
    Ref<Object> playerTransform; // the object whose collider carries the "Player" tag
};

} // namespace ff
