#pragma once

#include <cstddef>
#include <functional>

namespace ff::test {

/// The heap allocations (every `new`, of any size) that `work` makes on this thread.
std::size_t CountAllocations(const std::function<void()>& work);

} // namespace ff::test
