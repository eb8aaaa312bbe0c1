#pragma once

#include <string>

namespace ff {
class World;
}

namespace ff::tool {

/// Holds the level loaded in `world` (from `file`) to the rules every level keeps, logging each fault as an
/// error: one start and one goal; nothing solid or collectable buried in the ground; a checkpoint, and a
/// walker, standing on something; no stretch where a fall never ends; a camera zone over every point the
/// dinosaur comes back at.
void CheckLevelRules(World& world, const std::string& file);

} // namespace ff::tool
