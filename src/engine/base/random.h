#pragma once

#include <cstdint>

namespace ff {

/// The world's one random source: small, fast and the same on every machine for the same seed.
class Random {
public:
    explicit Random(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed) { state = seed * 0x9E3779B97F4A7C15ull + 1; }

    uint32_t Next() {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return static_cast<uint32_t>(state >> 32);
    }
    /// An integer in [low, high): the lower bound included, the upper excluded.
    int Range(int low, int high) {
        if (high <= low) return low;
        return low + static_cast<int>(Next() % static_cast<uint32_t>(high - low));
    }
    /// A float in [low, high], both bounds included.
    float Range(float low, float high) { return low + (high - low) * (Next() / 4294967295.0f); }

private:
    uint64_t state = 1;
};

} // namespace ff
