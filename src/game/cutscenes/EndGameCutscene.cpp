/*
 * Turns the player's entry into the trigger area into the end-game sequence: start-up fetches and
 * enables the object's box, and entry starts the director, then disables that box and hides two
 * scene objects.
 */
#include "game/cutscenes/EndGameCutscene.h"

#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "game/cutscenes/TimeLineEndGame.h"

namespace ff {

void EndGameCutscene::Describe(Schema<EndGameCutscene>& schema) {
    schema.Field("timeLineEndGame", &EndGameCutscene::timeLineEndGame)
        .Required("wembo", &EndGameCutscene::wembo)
        .Required("hoof", &EndGameCutscene::hoof);
}

void EndGameCutscene::Start() {
    boxColliders = GetObject().Get<BoxCollider>();
    if (!boxColliders) {
        log::Error("{}: the end-game trigger needs a box collider of its own", GetObject().Path());
        return;
    }
    boxColliders->SetEnabled(true);
}

void EndGameCutscene::OnAreaEntered(Collider& other) {
    // Other tags return before the box is touched, so the trigger stays armed for the player.
    if (other.GetObject().tag != "Player") return;
    if (TimeLineEndGame* director = timeLineEndGame.Get()) {
        director->PlayCutscene();
        log::Info("endCutscene play");
    }
    if (BoxCollider* box = boxColliders.Get()) box->SetEnabled(false); // it fires once
    wembo->SetActive(false);
    hoof->SetActive(false);
}

} // namespace ff
