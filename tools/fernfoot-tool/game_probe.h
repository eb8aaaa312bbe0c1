#pragma once

#include <optional>
#include <string>

namespace ff {
class World;
}

namespace ff::tool {

/// Reads what scripts look at in the running game: the player's place and state and the run's numbers.
class GameProbe {
public:
    explicit GameProbe(World& game) : world(game) {}

    /// "scene=… x=… y=… health=… fruits=… timer=…"
    std::string StateLine() const;
    /// x, y, health, fruits or timer; nothing for another name or while that number does not exist (no player
    /// yet, no managers in the scene).
    std::optional<float> Number(const std::string& name) const;
    static bool IsNumber(const std::string& name);
    /// A whole or decimal number kept in the saved records under `key`; nothing for a missing key or a text.
    std::optional<float> Saved(const std::string& key) const;
    /// grounded, gliding or wallsliding, from the live player; nothing without one.
    std::optional<bool> Flag(const std::string& name) const;
    static bool IsFlag(const std::string& name);

private:
    World& world;
};

} // namespace ff::tool
