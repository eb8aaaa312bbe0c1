#pragma once

#include "engine/scene/component.h"
#include "engine/scene/schema.h"

namespace ff {

class BoxCollider;
class Object;
class TimeLineEndGame;

/// The area that starts the end-game sequence, once: it hides the two characters the sequence's actors
/// stand in for and switches its own box off.
class EndGameCutscene : public Component {
public:
    static void Describe(Schema<EndGameCutscene>& schema);
    Ref<TimeLineEndGame> timeLineEndGame;
    Ref<Object> wembo;
    Ref<Object> hoof;
    Ref<BoxCollider> boxColliders; // its own box, taken at start-up

    void Start() override;
    void OnAreaEntered(Collider& other) override;
};

} // namespace ff
