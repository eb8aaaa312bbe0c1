#pragma once

#include <map>
#include <string>

namespace ff {
class World;
}

namespace ff::tool {

/// Holds the level loaded in `world` (from `file`) to the rules every level keeps, logging each fault as an
/// error: one start and one goal; nothing solid or collectable buried in the ground; a checkpoint, and a
/// walker, standing on something; no stretch where a fall never ends; a camera zone over every point the
/// dinosaur comes back at; hidden stars numbered once each, with the level's own number.
void CheckLevelRules(World& world, const std::string& file, int levelNumber);

/// Puzzle pieces across the levels: each number is placed in one level only.
class PieceNumbers {
public:
    /// Records the pieces of the scene loaded in `world`, reporting a number that another scene has placed.
    void Note(World& world, const std::string& file);

private:
    std::map<int, std::string> placedIn; // piece number -> the scene file that places it
};

} // namespace ff::tool
