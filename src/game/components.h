#pragma once

namespace ff {

class World;

/// Registers every component type that data may name: the engine's and the game's.
void RegisterComponents();

/// Gives a new world its systems and reads the shared data: layers, atlases and the scene list.
void SetUpWorld(World& world);

} // namespace ff
