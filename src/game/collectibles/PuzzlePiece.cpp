/*
 * Takes a puzzle piece from a delayed start through the pickup to the HUD. Awake gathers the
 * target and the colliders, Start switches the colliders off, and a routine opens them again
 * together with isCollectable. A touch records the piece, shows the effect and starts the flight,
 * whose end informs the HUD and removes the object.
 */
#include "game/collectibles/PuzzlePiece.h"

#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/common/sfx.h"
#include "game/core/AudioManager.h"
#include "game/core/PuzzleManager.h"
#include "game/ui/InGame_UI.h"

namespace ff {

namespace {
constexpr float PuzzleFxLifetime = 0.7f; // seconds
} // namespace

void PuzzlePiece::Awake() {
    // If no element carries this tag the pickup still completes, as the flight then ends at its
    // first step and calls OnArrived.
    UiRectTransform = HudTarget::Find(GetWorld(), "UiHealth");
    std::vector<Collider*> own;
    GetObject().GetAll(own);
    for (Collider* collider : own) colliders.emplace_back(collider);
}

void PuzzlePiece::Start() {
    inGameUI = GetWorld().FindByType<InGame_UI>();
    SetCollidersEnabled(false);
    StartRoutine(EnableCollectionAfterDelay());
}

Routine PuzzlePiece::EnableCollectionAfterDelay() {
    co_await Seconds(collectableDelay);
    isCollectable = true;
    SetCollidersEnabled(true);
}

void PuzzlePiece::OnAreaEntered(Collider& other) {
    if (!isCollectable || flying || other.GetObject().tag != "Player") return;
    if (PuzzleManager* pieces = PuzzleManager::instance().Get())
        pieces->CollectPuzzlePiece(puzzlePieceNumber);
    // Comes before the flight, whose first step may already move the piece: the effect is placed
    // at the piece's current position and should mark the touch.
    ShowPickUpFx();
    flying = true;
    StartRoutine(MovePuzzleTowardsUI());
}

void PuzzlePiece::ShowPickUpFx() {
    if (puzzleFx.Empty()) return;
    AudioManager::instance()->PlaySFX(Sfx::GoatRescued);
    Object& self = GetObject();
    if (Object* fx = GetWorld().Instantiate(puzzleFx.path, self.Position(), self.Rotation()))
        GetWorld().Remove(*fx, PuzzleFxLifetime);
}

Routine PuzzlePiece::MovePuzzleTowardsUI() {
    SetCollidersEnabled(false);
    return FlyToHud::Fly(GetObject(), UiRectTransform, attractionSpeed, [this] { OnArrived(); });
}

void PuzzlePiece::OnArrived() {
    if (InGame_UI* ui = inGameUI.Get()) ui->ShowPuzzlePieceCollected();
    GetWorld().Remove(GetObject());
}

void PuzzlePiece::SetCollidersEnabled(bool on) {
    for (const Ref<Collider>& collider : colliders)
        if (Collider* found = collider.Get()) found->SetEnabled(on);
}

} // namespace ff
