#pragma once

#include "engine/scene/component.h"
#include "engine/scene/schema.h"
#include "engine/ui/ui_call.h"

#include <string>
#include <vector>

namespace ff {

/// Calls operations by name when something tagged `tag` enters one of the object's trigger areas: how a
/// scene makes a prop react to the player's touch without code of its own.
class AreaEvents : public Component {
public:
    static void Describe(Schema<AreaEvents>& schema) {
        schema.Field("tag", &AreaEvents::tag).Field("onEntered", &AreaEvents::onEntered);
    }
    void OnAreaEntered(Collider& other) override;

    std::string tag = "Player"; // empty: anything
    std::vector<UiCall> onEntered;
};

} // namespace ff
