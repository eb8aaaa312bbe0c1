#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/schema.h"

namespace ff {

/// Drifts the menu's view across the valley without end: it moves its own object, the camera the backdrop
/// layers follow, by `backgroundSpeed` units a second of game time. The layers repeat, so the view never
/// runs out of valley.
class MainMenu_Background : public Component {
public:
    static void Describe(Schema<MainMenu_Background>& schema) {
        schema.Field("backgroundSpeed", &MainMenu_Background::backgroundSpeed);
    }
    void Update(float dt) override;

    Vec2 backgroundSpeed{1, 0}; // units per second
};

} // namespace ff
