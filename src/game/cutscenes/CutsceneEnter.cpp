/*
 * Plays the referenced timeline each time a collider whose object is tagged Player enters the
 * area, keeping no memory of earlier entries.
 */
#include "game/cutscenes/CutsceneEnter.h"

#include "engine/animation/timeline.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"

namespace ff {

void CutsceneEnter::Describe(Schema<CutsceneEnter>& schema) {
    schema.Required("timelineDirector", &CutsceneEnter::timelineDirector);
}

void CutsceneEnter::OnAreaEntered(Collider& other) {
    if (other.GetObject().tag == "Player") timelineDirector->Play();
}

} // namespace ff
