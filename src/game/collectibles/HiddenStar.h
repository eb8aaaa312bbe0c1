#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/schema.h"
#include "game/common/FlyToHud.h"

#include <string>
#include <vector>

namespace ff {

class Collider;
class InGame_UI;

/// A star hidden off the road. It is saved the moment the dinosaur touches it and then flies to the HUD's
/// star; a star found in an earlier run never shows again. It listens only once it knows where that star is.
class HiddenStar : public Component {
public:
    static void Describe(Schema<HiddenStar>& schema) {
        schema.Field("levelNumber", &HiddenStar::levelNumber)
            .Field("starID", &HiddenStar::starID)
            .Field("attractionSpeed", &HiddenStar::attractionSpeed)
            .Field("collectableDelay", &HiddenStar::collectableDelay);
    }

    void Awake() override;
    void Start() override;
    void OnAreaEntered(Collider& other) override;

    bool IsFlying() const { return flying; }

    int levelNumber = 0;
    int starID = 0; // 0..9, unique within its level
    float attractionSpeed = FlyToHud::DefaultSpeed;
    float collectableDelay = 1; // seconds after the target is found

private:
    std::string SaveKey() const;
    Routine StartUp();
    void FindTarget();
    void CollectStar();
    Routine MoveHiddenStarTowardsUI();
    void OnArrived();
    void SetCollidersEnabled(bool on);

    std::vector<Ref<Collider>> colliders;
    HudTarget UiRectTransform;
    Ref<InGame_UI> inGameUI;
    bool targetFound = false;
    bool flying = false;
};

} // namespace ff
