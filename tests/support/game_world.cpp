/*
 * Runs a game world for tests one frame at a time and gives them the player to inspect and move.
 * Assets come from the test's own text, the test scenes or the baked folder, and keys enter
 * through the WorldInput queue, taking effect as frames are stepped. The player is looked up
 * afresh through PlayerManager on each call, so a scene has to be loaded first.
 */
#include "support/game_world.h"

#include "engine/input/world_input.h"
#include "engine/physics/body.h"
#include "engine/scene/loader.h"
#include "engine/scene/object.h"
#include "game/components.h"
#include "game/core/PlayerManager.h"
#include "game/player/Player.h"
#include "support/baked_assets.h"

#include <algorithm>
#include <stdexcept>

namespace ff::test {

namespace {
constexpr int KeyboardId = 1;
constexpr float FootBelowCentre = 0.9f; // the player's collider reaches this far below its centre
constexpr int MostFramesToGetReady = 180;
} // namespace

// The first source that has the path wins, so a test can replace a single baked file and leave the
// rest as they are.
AssetReader TestAssetReader(std::map<std::string, std::string> files) {
    return [files = std::move(files),
            baked = BakedAssetReader()](const std::string& path) -> std::optional<std::string> {
        if (auto it = files.find(path); it != files.end()) return it->second;
        if (auto text = ReadFile(std::filesystem::path(FF_TEST_SCENES_DIR) / path)) return text;
        return baked(path);
    };
}

// The comma expression clears the loader's cache before the world is built, so nothing cached for
// an earlier world with other files is reused.
GameWorld::GameWorld(uint64_t seed, std::map<std::string, std::string> files)
    : world((loader::ClearCache(), TestAssetReader(std::move(files))), store, seed) {
    SetUpWorld(world);
}

GameWorld::~GameWorld() { loader::ClearCache(); }

void GameWorld::Load(const std::string& scene) {
    auto list = world.SceneList();
    bool known = std::any_of(list.begin(), list.end(), [&](auto& entry) { return entry.name == scene; });
    if (!known) {
        list.push_back({scene, scene});
        world.SetSceneList(std::move(list));
    }
    world.LoadScene(scene);
}

void GameWorld::Step(int frames) {
    for (int i = 0; i < frames; ++i) world.Step();
}

// `done` is tested before each step and once after the last, so a condition that already holds
// returns 0 without stepping.
int GameWorld::StepUntil(const std::function<bool()>& done, int maxFrames) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (done()) return frame;
        world.Step();
    }
    return done() ? maxFrames : -1;
}

void GameWorld::Key(const std::string& key, bool down) {
    world.FindSystem<WorldInput>()->Queue(
        ControlEvent{KeyboardId, "<Keyboard>/" + key, {down ? 1.0f : 0.0f, 0}});
}

Object* GameWorld::PlayerObject() const {
    auto& manager = PlayerManager::instance();
    return manager ? manager->currentPlayer.Get() : nullptr;
}

// Throws where PlayerObject would return null, so callers may use the reference unchecked.
Player& GameWorld::PlayerComponent() const {
    Object* player = PlayerObject();
    if (!player || !player->Get<Player>()) throw std::logic_error("no player in the world");
    return *player->Get<Player>();
}

Body& GameWorld::PlayerBody() const { return *PlayerComponent().GetObject().Get<Body>(); }

Vec2 GameWorld::PlayerPosition() const { return PlayerComponent().GetObject().Position(); }

float GameWorld::FootY() const { return PlayerPosition().y - FootBelowCentre; }

void GameWorld::WaitUntilReady() {
    int frames = StepUntil(
        [&] {
            // Looked up every frame; a missing player throws at once and isn't waited for.
            Player& player = PlayerComponent();
            return player.CanBeControlled() && player.isGrounded && PlayerBody().Velocity().y == 0;
        },
        MostFramesToGetReady);
    if (frames < 0) throw std::logic_error("the player never came to rest on the ground");
}

void GameWorld::PlacePlayer(Vec2 position) {
    PlayerComponent().GetObject().SetPosition(position);
    // Speed from before the move would otherwise carry on from the new place.
    PlayerBody().SetVelocity({0, 0});
    WaitUntilReady();
}

} // namespace ff::test
