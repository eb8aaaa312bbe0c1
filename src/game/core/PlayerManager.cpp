/*
 * Takes the player through damage, death and return while health, fruits and upgrades stay here.
 * Hits and falls lower health and may drop a fruit; KillPlayer removes the player object, and a
 * fall that leaves health schedules RespawnPlayer, which creates a new object and has
 * AssignCurrentPlayer put the upgrades back on it. LivingPlayer guards these steps, so a player
 * already being removed is not hurt or killed twice.
 */
#include "game/core/PlayerManager.h"

#include "engine/base/log.h"
#include "engine/graphics/camera.h"
#include "engine/scene/world.h"
#include "game/common/sfx.h"
#include "game/core/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/pickups/Fruit_Droped_ByPlayer.h"
#include "game/player/Player.h"
#include "game/ui/InGame_UI.h"

namespace ff {

namespace {
constexpr float RespawnDelay = 1; // seconds after a fall
constexpr float DeathEffectLifetime = 0.6f;
constexpr float DroppedFruitLifetime = 20;
constexpr int FruitKinds = 8;
// Indexed by ShakeSize, so there must be one factor per enumerator, in the same order.
constexpr float ShakeFactors[] = {0.15f, 0.25f, 0.5f, 1, 1.5f, 2};
} // namespace

std::vector<std::function<void()>>& PlayerManager::OnPlayerRespawn() {
    static std::vector<std::function<void()>> listeners;
    // The comma expression registers the clearing hook once, when the static is initialised on the
    // first call; later calls only return the list.
    static bool registered = (ClassWide::OnReset([] { listeners.clear(); }), true);
    (void)registered;
    return listeners;
}

void PlayerManager::Awake() {
    // Only the survivor outlives the scene: a copy's scene object goes with its scene.
    if (!ClaimInstance(*this)) return;
    GetWorld().KeepAcrossScenes(GetObject());
    // A pending respawn belongs to its level: leaving the level cancels it.
    GetWorld().sceneUnloaded.push_back([self = Ref<PlayerManager>(this)] {
        if (self) self->OnSceneUnloaded();
    });
}

void PlayerManager::OnSceneUnloaded() { CancelInvoke("RespawnPlayer"); }

void PlayerManager::Start() { InitializeHealth(); }

void PlayerManager::InitializeHealth() {
    int difficulty = GameManager::instance()->difficulty;
    health = difficulty == 3 ? 3 : difficulty == 2 ? 10 : 20;
}

void PlayerManager::AddHealth(int /*amount*/) { health += 1; }

// A removed object can still be reached through currentPlayer for a while, so the reference alone
// does not prove that the player is alive.
Player* PlayerManager::LivingPlayer() const {
    Object* player = currentPlayer.Get();
    if (!player || player->IsBeingRemoved()) return nullptr;
    return player->Get<Player>();
}

void PlayerManager::OnTakingDamage() {
    if (!LivingPlayer()) return; // nothing to hurt: no player, or one already on its way out
    health -= 1;
    // The fruit is dropped before the health test because DropFruit needs the player's position.
    // On difficulty 1 a hit costs health only.
    if (GameManager::instance()->difficulty > 1 && fruits > 0) {
        fruits -= 1;
        DropFruit();
    }
    if (health <= 0) {
        KillPlayer();
        inGameUI->OnDeath();
    }
}

void PlayerManager::OnFalling() {
    if (!LivingPlayer()) return; // two kill areas in one frame cost one fall
    health -= 1;
    if (health <= 0) {
        inGameUI->OnDeath();
        KillPlayer();
        return;
    }
    KillPlayer();
    Invoke("RespawnPlayer", RespawnDelay);
    if (fruits > 0) {
        fruits -= 1;
        DropFruit();
    }
}

void PlayerManager::KillPlayer() {
    Player* player = LivingPlayer();
    if (!player) return;
    Object& object = player->GetObject();
    AudioManager::instance()->PlaySFX(Sfx::PlayerRemoved);
    if (!deathFX.Empty())
        if (Object* effect = GetWorld().Instantiate(deathFX.path, object.Position(), object.Rotation()))
            GetWorld().Remove(*effect, DeathEffectLifetime);
    ScreenShake(facingDirection, ShakeSize::Medium);
    GetWorld().Remove(object);
}

void PlayerManager::DropFruit() {
    int kind = GetWorld().GetRandom().Range(0, FruitKinds);
    // Uses currentPlayer and not LivingPlayer, because OnFalling calls this after KillPlayer, when
    // the object is already marked for removal but its position is still wanted.
    Object* player = currentPlayer.Get();
    if (fruitPrefab.Empty() || !player) return;
    Object* fruit = GetWorld().Instantiate(fruitPrefab.path, player->Position(), GetObject().Rotation());
    if (!fruit) return;
    if (auto* lost = fruit->Get<Fruit_Droped_ByPlayer>()) lost->FruitSetup(kind);
    GetWorld().Remove(*fruit, DroppedFruitLifetime);
}

void PlayerManager::RespawnPlayer() {
    // With a living player no second one is created, yet the controls are assigned and the
    // listeners called all the same.
    if (!LivingPlayer()) {
        Object* point = respawnPoint.Get();
        Vec2 at = point ? point->Position() : Vec2(0, 0);
        if (Object* player = GetWorld().Instantiate(playerPrefab.path, at, GetObject().Rotation()))
            AssignCurrentPlayer(*player);
    }
    if (Player* player = LivingPlayer())
        if (InGame_UI* hud = inGameUI.Get()) hud->AssignPlayerControlls(*player);
    // Iterates over a copy, so a listener may add or remove listeners without invalidating the
    // loop.
    for (auto& listener : std::vector(OnPlayerRespawn())) listener();
}

void PlayerManager::AssignCurrentPlayer(Object& player) {
    currentPlayer = &player;
    // A copy again, as ToggleUpgrade writes to upgradeStates during the loop.
    auto snapshot = upgradeStates;
    for (auto& [name, state] : snapshot) ToggleUpgrade(name, state);
}

void PlayerManager::ToggleUpgrade(const std::string& upgradeName, bool enable) {
    // Recorded before the player is looked up, so a choice made with no player present is kept and
    // applied by the next AssignCurrentPlayer.
    upgradeStates[upgradeName] = enable;
    Object* player = currentPlayer.Get();
    if (!player) return;
    Object* child = player->Find(upgradeName);
    if (!child) {
        log::Warning("Upgrade '{}' not found on the current player.", upgradeName);
        return;
    }
    child->SetActive(enable);
    log::Info("{} has been {}.", upgradeName, enable ? "enabled" : "disabled");
}

bool PlayerManager::IsUpgradeEnabled(const std::string& upgradeName) const {
    auto it = upgradeStates.find(upgradeName);
    return it != upgradeStates.end() && it->second;
}

void PlayerManager::ReloadEnemy() { inGameUI->ReloadCurrentLevel(); }

void PlayerManager::ScreenShake(int facingDirecton, ShakeSize shakeSize) {
    // Small has factor 0.5; with a multiplier of 1 and the default direction (0, -1, 0) the
    // velocity is (0, -0.5, 0). Facing flips only the x part, so it has no effect while
    // shakeDirection.x is 0.
    float m = forceMuliplier * ShakeFactors[static_cast<int>(shakeSize)];
    impulse->defaultVelocity = {shakeDirection.x * facingDirecton * m, shakeDirection.y * m, 0};
    impulse->GenerateImpulse();
}

} // namespace ff
