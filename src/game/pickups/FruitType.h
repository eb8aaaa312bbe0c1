#pragma once

namespace ff {

/// The eight kinds of fruit. A kind shows only in the fruit's look; a random kind is any index below Count.
enum class FruitType { apple, banana, cherries, kiwi, melon, orange, pineapple, strawberry, Count };

inline constexpr int FruitKinds = static_cast<int>(FruitType::Count);

} // namespace ff
