#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/schema.h"

#include <vector>

namespace ff {

class Sprite;
class TimelineManager;

/// The gate before Vorak's hall. It opens, with a cutscene, for a dinosaur that has freed all seven goats;
/// otherwise it shows its message for `warningDuration` seconds and only listens again once that is gone.
class GoatWall : public Component {
public:
    static void Describe(Schema<GoatWall>& schema) {
        schema.Required("goatText", &GoatWall::goatText)
            .RequiredList("wallColliders", &GoatWall::wallColliders);
    }

    void Start() override;
    void OnAreaEntered(Collider& other) override;

    bool IsOpen() const { return open; }
    bool IsListening() const { return canTrigger; }

    Ref<Object> goatText; // the message shown while goats are missing
    std::vector<Ref<Collider>> wallColliders;

private:
    void CheckGoatCollection();
    Routine GoatWarning();
    void Open();

    bool canTrigger = true;
    bool open = false;
    Ref<Sprite> spriteRenderer;
    Ref<TimelineManager> timelineManager;
};

} // namespace ff
