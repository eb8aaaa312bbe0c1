/*
 * Carries a star from start-up to its removal after the flight. StartUp switches off a star
 * already saved as found; for others it waits for the camera and the HUD's star, resolves the
 * target and opens the colliders after a delay. A touch starts the flight and records the star,
 * and OnArrived tells the HUD before the object is removed.
 */
#include "game/collectibles/HiddenStar.h"

#include "engine/graphics/camera.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/common/sfx.h"
#include "game/core/AudioManager.h"
#include "game/core/StarManager.h"
#include "game/ui/InGame_UI.h"

namespace ff {

namespace {
constexpr const char* TargetTag = "HiddenCoin";
constexpr float RemoveAfterArrival = 0.1f; // seconds
} // namespace

std::string HiddenStar::SaveKey() const { return StarManager::HiddenStarKey(levelNumber, starID); }

void HiddenStar::Awake() {
    std::vector<Collider*> own;
    GetObject().GetAll(own);
    // Gathered in Awake so that the list is filled before Start begins the routine that switches
    // these colliders.
    for (Collider* collider : own) colliders.emplace_back(collider);
}

void HiddenStar::Start() { StartRoutine(StartUp()); }

Routine HiddenStar::StartUp() {
    if (GetWorld().GetStore().GetInt(SaveKey()) == 1) {
        GetObject().SetActive(false);
        co_return;
    }
    World& world = GetWorld();
    // FindTarget looks both up just once, so running it before they exist would leave the flight
    // without a target.
    co_await Until([&world] { return world.FindSystem<CameraRig>() && world.FindByTag(TargetTag); });
    FindTarget();
    SetCollidersEnabled(false);
    co_await Seconds(collectableDelay);
    SetCollidersEnabled(true);
}

void HiddenStar::FindTarget() {
    UiRectTransform = HudTarget::Find(GetWorld(), TargetTag);
    inGameUI = GetWorld().FindByType<InGame_UI>();
    targetFound = true;
}

void HiddenStar::OnAreaEntered(Collider& other) {
    // Until the HUD's star is known there is nowhere to fly, so a touch then would save a star that
    // never leaves its place; the star stays untouchable instead.
    if (!targetFound || flying || other.GetObject().tag != "Player") return;
    CollectStar();
}

void HiddenStar::CollectStar() {
    AudioManager::instance()->PlaySFX(Sfx::HiddenStar);
    // Set before the flight starts, because the first step runs in that same frame; from here on a
    // second touch is turned away.
    flying = true;
    StartRoutine(MoveHiddenStarTowardsUI());
    if (StarManager* stars = StarManager::instance().Get()) stars->CollectHiddenStar(levelNumber, starID);
}

Routine HiddenStar::MoveHiddenStarTowardsUI() {
    SetCollidersEnabled(false);
    // There is no co_await here, so this is a plain function: the colliders go off during the call
    // itself, and the caller starts the flight routine it returns.
    return FlyToHud::Fly(GetObject(), UiRectTransform, attractionSpeed, [this] { OnArrived(); });
}

void HiddenStar::OnArrived() {
    if (InGame_UI* ui = inGameUI.Get()) ui->ShowHiddenCoinCollected();
    GetWorld().Remove(GetObject(), RemoveAfterArrival);
}

void HiddenStar::SetCollidersEnabled(bool on) {
    for (const Ref<Collider>& collider : colliders)
        if (Collider* found = collider.Get()) found->SetEnabled(on);
}

} // namespace ff
