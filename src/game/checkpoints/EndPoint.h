#pragma once

#include "engine/scene/component.h"
#include "engine/scene/schema.h"
#include "game/ui/InGame_UI.h"

#include <vector>

namespace ff {

class TimeSpawner;

/// Ends the run when the player reaches it: the player goes, the HUD shows the results, and the best time
/// and the fruit records are stored. Its object carries an animator with the trigger "activate".
class EndPoint : public Component {
public:
    static void Describe(Schema<EndPoint>&) {}

    Ref<InGame_UI> inGame_UI;               // the HUD on the object named "Canvas"
    std::vector<Ref<TimeSpawner>> spawners; // the level's timed spawners, stopped at the goal

    void Start() override;
    void OnAreaEntered(Collider& other) override;

private:
    /// The run ends once: a player already on its way out (two goal areas, or two entries in one frame) is
    /// not finishing again, which would store a best time of 0.
    static bool IsFinishingPlayer(Object& entering);
    void ShowResults(float completionTime, int levelIndex);
};

} // namespace ff
