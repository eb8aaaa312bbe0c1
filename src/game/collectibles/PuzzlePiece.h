#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/schema.h"
#include "game/common/FlyToHud.h"

#include <vector>

namespace ff {

class Collider;
class InGame_UI;

/// One of the thirty pieces of the picture, one to a level. It is saved at the touch and flies to the HUD;
/// a piece found before stays in its level and can be picked up again, which records nothing new.
class PuzzlePiece : public Component {
public:
    static void Describe(Schema<PuzzlePiece>& schema) {
        schema.Field("puzzlePieceNumber", &PuzzlePiece::puzzlePieceNumber)
            .Field("puzzleFx", &PuzzlePiece::puzzleFx)
            .Field("attractionSpeed", &PuzzlePiece::attractionSpeed)
            .Field("collectableDelay", &PuzzlePiece::collectableDelay);
    }

    void Awake() override;
    void Start() override;
    void OnAreaEntered(Collider& other) override;

    bool IsFlying() const { return flying; }

    int puzzlePieceNumber = 0; // 0..29
    float attractionSpeed = FlyToHud::DefaultSpeed;
    float collectableDelay = 1; // seconds after start-up

private:
    Routine EnableCollectionAfterDelay();
    Routine MovePuzzleTowardsUI();
    void OnArrived();
    void ShowPickUpFx();
    void SetCollidersEnabled(bool on);

    TemplateRef puzzleFx; // may be empty: then the pickup is silent too
    std::vector<Ref<Collider>> colliders;
    HudTarget UiRectTransform;
    Ref<InGame_UI> inGameUI;
    bool isCollectable = false;
    bool flying = false;
};

} // namespace ff
