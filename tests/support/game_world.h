#pragma once

#include "engine/base/store.h"
#include "engine/scene/world.h"

#include <functional>
#include <map>
#include <string>

namespace ff {
class Body;
class Player;
} // namespace ff

namespace ff::test {

/// Reads `files` first (text a test writes itself), then tests/scenes, then the build's baked assets.
AssetReader TestAssetReader(std::map<std::string, std::string> files = {});

/// A world set up as the game sets one up, with its own in-memory store. Scenes are named by their file
/// under tests/scenes ("flat.yaml") or by their name in the campaign ("Level 1"). Input goes through the
/// world's input queue, as the platform would send it.
class GameWorld {
public:
    explicit GameWorld(uint64_t seed = 1, std::map<std::string, std::string> files = {});
    ~GameWorld();
    GameWorld(const GameWorld&) = delete;
    GameWorld& operator=(const GameWorld&) = delete;

    Store store;
    World world;

    /// Loads a scene now; a file that is not in the scene list joins it first.
    void Load(const std::string& scene);
    void Step(int frames = 1);
    /// Steps until `done` holds, at most `maxFrames`; returns the frames stepped, or -1 if it never held.
    int StepUntil(const std::function<bool()>& done, int maxFrames);

    /// A key of the keyboard going down or up at the start of the next frame ("d", "space").
    void Key(const std::string& key, bool down);

    // The live player, from the player manager.
    Object* PlayerObject() const;
    Player& PlayerComponent() const;
    Body& PlayerBody() const;
    Vec2 PlayerPosition() const;
    /// The lowest point of the player's collider.
    float FootY() const;
    /// Steps until the appearing clip hands control to the player and it stands on the ground.
    void WaitUntilReady();
    /// Puts the live player at `position`, over ground, and steps until it stands there at rest. (A player
    /// put down less than its ground ray's reach above ground would stand in the air, gravity being off on
    /// the ground.)
    void PlacePlayer(Vec2 position);
};

} // namespace ff::test
