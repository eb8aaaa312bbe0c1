/*
 * Declares the manager that keeps the player's state between one player object and the next. The
 * player object is replaceable: currentPlayer points to the latest one, and AssignCurrentPlayer
 * applies the stored upgrades to each new one. Other code reports hits and falls here, and the
 * manager decides on death, fruit loss and respawn.
 */
#pragma once

#include "engine/graphics/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/schema.h"
#include "game/common/instance.h"
#include "game/ui/InGame_UI.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace ff {

class Player;

/// Everything about the player that outlives the player object: health, the run's fruits, where it comes
/// back, the live player object, the chosen skin, the upgrades switched on, and the screen shake.
class PlayerManager : public Component {
public:
    // The order matters: the value is the index into ShakeFactors in the source file. A new size
    // needs a factor there and a name in EnumNames below.
    enum class ShakeSize { ExtraExtraSmall, ExtraSmall, Small, Medium, Large, ExtraLarge };

    // The operation name "RespawnPlayer" is the same string that OnFalling passes to Invoke and
    // OnSceneUnloaded to CancelInvoke, so a rename has to cover all three.
    static void Describe(Schema<PlayerManager>& schema) {
        schema.Field("fruitPrefab", &PlayerManager::fruitPrefab)
            .Field("playerPrefab", &PlayerManager::playerPrefab)
            .Field("deathFX", &PlayerManager::deathFX)
            .Field("impulse", &PlayerManager::impulse)
            .Field("shakeDirection", &PlayerManager::shakeDirection)
            .Field("forceMuliplier", &PlayerManager::forceMuliplier)
            .Operation("RespawnPlayer", &PlayerManager::RespawnPlayer)
            .Operation("ReloadEnemy", &PlayerManager::ReloadEnemy)
            .Operation("KillPlayer", &PlayerManager::KillPlayer);
    }
    static Ref<PlayerManager>& instance() { return ClassInstance<PlayerManager>::Get(); }
    /// Raised at the end of every RespawnPlayer.
    static std::vector<std::function<void()>>& OnPlayerRespawn();

    int fruits = 0;
    Ref<Object> respawnPoint;
    // May still refer to a player that is being removed; LivingPlayer tells the difference.
    Ref<Object> currentPlayer;
    int choosenSkinId = 0;
    // Must be set before the player can die, since OnTakingDamage and OnFalling use it without a
    // test; RespawnPlayer accepts an empty one.
    Ref<InGame_UI> inGameUI;
    int Health() const { return health; }

    void InitializeHealth();
    void AddHealth(int amount);
    void OnTakingDamage();
    void OnFalling();
    void KillPlayer();
    void RespawnPlayer();
    void AssignCurrentPlayer(Object& player);
    void ToggleUpgrade(const std::string& upgradeName, bool enable);
    bool IsUpgradeEnabled(const std::string& upgradeName) const;
    const std::map<std::string, bool>& UpgradeStates() const { return upgradeStates; }
    void ReloadEnemy();
    void ScreenShake(int facingDirecton, ShakeSize shakeSize);

    /// A live player that is not already on its way out.
    Player* LivingPlayer() const;

    void Awake() override;
    void Start() override;

private:
    void DropFruit();
    void OnSceneUnloaded();

    // Holds an entry for each upgrade ever toggled, including those switched off, so a new player
    // object gets both states applied.
    std::map<std::string, bool> upgradeStates;
    TemplateRef fruitPrefab;
    TemplateRef playerPrefab;
    TemplateRef deathFX;
    Ref<ImpulseSource> impulse;
    Vec3 shakeDirection{0, -1, 0};
    float forceMuliplier = 1;
    int facingDirection = 1;
    // Stays 0 until InitializeHealth sets it from the difficulty.
    int health = 0;
};

template <> struct EnumNames<PlayerManager::ShakeSize> {
    using S = PlayerManager::ShakeSize;
    static constexpr std::pair<const char*, S> names[] = {{"ExtraExtraSmall", S::ExtraExtraSmall},
                                                          {"ExtraSmall", S::ExtraSmall},
                                                          {"Small", S::Small},
                                                          {"Medium", S::Medium},
                                                          {"Large", S::Large},
                                                          {"ExtraLarge", S::ExtraLarge}};
};

} // namespace ff
