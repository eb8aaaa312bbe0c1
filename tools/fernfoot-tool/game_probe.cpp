/*
 * Looks up values of the running game by name, for scripts to test or print. Each call asks the
 * managers and the player afresh and keeps no pointer, so a change of scene between calls does no
 * harm. A value that cannot be had comes back as nothing, which StateLine shows as a dash.
 */
#include "game_probe.h"

#include "engine/base/store.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerManager.h"
#include "game/player/Player.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>

namespace ff::tool {

namespace {

// These names must match the branches in Number, and those below the ones in Flag; a name listed
// without a branch would be accepted and then give nothing.
constexpr std::array Numbers{"x", "y", "health", "fruits", "timer"};
constexpr std::array Flags{"grounded", "gliding", "wallsliding"};

Object* PlayerObject() {
    PlayerManager* players = PlayerManager::instance().Get();
    Object* player = players ? players->currentPlayer.Get() : nullptr;
    // A player on its way out counts as none, so x, y and the flags vanish while health and fruits
    // can still be read from the manager.
    return player && !player->IsBeingRemoved() ? player : nullptr;
}

std::string Shown(std::optional<float> value, const char* format) {
    // The format arrives as a variable, so fmt cannot check it while compiling and needs
    // fmt::runtime.
    return value ? fmt::format(fmt::runtime(format), *value) : "-";
}

} // namespace

bool GameProbe::IsNumber(const std::string& name) {
    return std::find(Numbers.begin(), Numbers.end(), name) != Numbers.end();
}

bool GameProbe::IsFlag(const std::string& name) {
    return std::find(Flags.begin(), Flags.end(), name) != Flags.end();
}

std::optional<float> GameProbe::Number(const std::string& name) const {
    PlayerManager* players = PlayerManager::instance().Get();
    GameManager* game = GameManager::instance().Get();
    Object* player = PlayerObject();
    if (name == "x" && player) return player->Position().x;
    if (name == "y" && player) return player->Position().y;
    if (name == "health" && players) return static_cast<float>(players->Health());
    if (name == "fruits" && players) return static_cast<float>(players->fruits);
    if (name == "timer" && game) return game->timer;
    return std::nullopt;
}

std::optional<float> GameProbe::Saved(const std::string& key) const {
    const auto& values = world.GetStore().Values();
    auto found = values.find(key);
    if (found == values.end()) return std::nullopt;
    // A float holds whole numbers exactly only up to 16777216; larger ones may be rounded.
    if (auto* whole = std::get_if<int>(&found->second)) return static_cast<float>(*whole);
    if (auto* decimal = std::get_if<float>(&found->second)) return *decimal;
    return std::nullopt;
}

std::optional<bool> GameProbe::Flag(const std::string& name) const {
    Object* object = PlayerObject();
    Player* player = object ? object->Get<Player>() : nullptr;
    if (!player) return std::nullopt;
    if (name == "grounded") return player->isGrounded;
    if (name == "gliding") return player->IsGliding();
    if (name == "wallsliding") return player->IsWallSliding();
    return std::nullopt;
}

std::string GameProbe::StateLine() const {
    // With a player at x 3.5 and health 3 this prints x=3.50 and health=3.
    return fmt::format("scene={} x={} y={} health={} fruits={} timer={}", world.SceneName(),
                       Shown(Number("x"), "{:.2f}"), Shown(Number("y"), "{:.2f}"),
                       Shown(Number("health"), "{:g}"), Shown(Number("fruits"), "{:g}"),
                       Shown(Number("timer"), "{:.2f}"));
}

} // namespace ff::tool
