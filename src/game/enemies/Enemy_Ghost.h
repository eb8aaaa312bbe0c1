#pragma once

#include "game/enemies/Enemy.h"
#include "game/enemies/GhostAreaBounds.h"

#include <vector>

namespace ff {

/// A ghost that haunts a box: while the dinosaur is inside it drifts after it, fades out after a while and
/// fades in again somewhere near it. No ordinary blow hurts it, and it hurts only while it is there.
class Enemy_Ghost : public Enemy {
public:
    static void Describe(Schema<Enemy_Ghost>& schema) {
        schema.Base<Enemy>()
            .Field("activeTime", &Enemy_Ghost::activeTime)
            .Field("activeTimeCounter", &Enemy_Ghost::activeTimeCounter)
            .RequiredList("xOffset", &Enemy_Ghost::xOffset)
            .Field("areaBounds", &Enemy_Ghost::areaBounds)
            .Operation("Appear", &Enemy_Ghost::Appear)
            .Operation("Disappear", &Enemy_Ghost::Disappear);
    }

    void Start() override;
    void Update(float dt) override;

    // Animation events: the drawing shows and hides.
    void Appear();
    void Disappear();

    // Read by tests and tools.
    bool Present() const { return aggresive; }
    bool Shown() const { return shown; }
    float ActiveTimeLeft() const { return activeTimeCounter; }

protected:
    void OnDamageAreaEntered(Collider& other) override;

private:
    void ChoosePostion();
    void FlipController();
    void ShowDrawing(bool show);

    float activeTime = 0;        // seconds of each later appearance
    float activeTimeCounter = 4; // seconds left of this one; the first lasts 4 s
    std::vector<float> xOffset;  // units beside the player where it may come back
    Ref<GhostAreaBounds> areaBounds;
    bool shown = true;
};

} // namespace ff
