#pragma once

#include <cstddef>

namespace ff::tool {

/// Counts the heap allocations made through `new` while counting is on. The tool replaces the global
/// allocation functions for this, so that the bench can tell how many a frame makes; the game itself never
/// pays for the count.
class AllocationCount {
public:
    /// Starts counting from zero.
    static void Start();
    /// Stops counting and returns the allocations made since Start().
    static size_t Stop();
};

} // namespace ff::tool
