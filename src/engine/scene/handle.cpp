/*
 * Hands out numbered slots for live pointers and takes them back, reusing freed numbers under a
 * new generation.
 */
#include "engine/scene/handle.h"

namespace ff {

std::vector<Slots::Slot>& Slots::Table() {
    static std::vector<Slot> slots(1); // slot 0 stays empty so that a default handle never resolves
    return slots;
}

std::vector<uint32_t>& Slots::FreeList() {
    static std::vector<uint32_t> free;
    return free;
}

Handle Slots::Claim(void* target) {
    auto& slots = Table();
    auto& free = FreeList();
    uint32_t index;
    if (free.empty()) {
        index = static_cast<uint32_t>(slots.size());
        slots.emplace_back();
    } else {
        index = free.back();
        free.pop_back();
    }
    slots[index].target = target;
    return {index, slots[index].generation};
}

void Slots::Release(Handle handle) {
    auto& slots = Table();
    if (handle.index == 0 || handle.index >= slots.size()) return;
    Slot& slot = slots[handle.index];
    // A second release of the same handle ends here. Slot 5 released at generation 1 moves to 2,
    // so {5, 1} no longer matches and the next claim of that slot returns {5, 2}.
    if (slot.generation != handle.generation) return;
    slot.target = nullptr;
    ++slot.generation;
    FreeList().push_back(handle.index);
}

} // namespace ff
