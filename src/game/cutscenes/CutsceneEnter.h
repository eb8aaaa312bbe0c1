#pragma once

#include "engine/scene/component.h"
#include "engine/scene/schema.h"

namespace ff {

class TimelinePlayer;

/// Plays a timeline when the player walks into the area; nothing more (no freeze, no dialogue).
class CutsceneEnter : public Component {
public:
    static void Describe(Schema<CutsceneEnter>& schema);
    Ref<TimelinePlayer> timelineDirector;

    void OnAreaEntered(Collider& other) override;
};

} // namespace ff
