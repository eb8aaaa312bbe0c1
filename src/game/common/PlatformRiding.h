#pragma once

#include "engine/base/math.h"

namespace ff {

class Collider;
class Object;
class Player;

/// The player whose collider this is (its object carries the Player component), or null.
Player* PlayerOf(const Collider& other);
/// The player rides `platform`: it becomes its child, keeping where it is, how it faces and its size.
void Carry(Player& player, Object& platform);
/// The player stops riding `platform` and stays where it is. A player that has moved on to ride something
/// else meanwhile keeps riding that.
void LetGo(Player& player, const Object& platform);
/// An impulse against the platform's move of `moved` units in the last `dt` seconds, times `multiplier`,
/// given to the player's body when it has one.
void PushAgainstMove(Player& player, Vec2 moved, float dt, float multiplier);

} // namespace ff
