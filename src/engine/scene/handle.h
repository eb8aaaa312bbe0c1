#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ff {

/// A slot in the process-wide table of live scene objects and components. A slot's generation grows each time
/// it is freed, so a handle to something removed stops resolving instead of dangling.
struct Handle {
    uint32_t index = 0;
    uint32_t generation = 0;
    bool operator==(const Handle&) const = default;
};

class Slots {
public:
    static Handle Claim(void* target);
    static void Release(Handle handle);
    /// Slots in use: every live object and component in the process.
    static size_t Live() { return Table().size() - FreeList().size(); }
    static void* Resolve(Handle handle) {
        auto& slots = Table();
        if (handle.index >= slots.size()) return nullptr;
        const Slot& slot = slots[handle.index];
        return slot.generation == handle.generation ? slot.target : nullptr;
    }

private:
    struct Slot {
        void* target = nullptr;
        uint32_t generation = 1;
    };
    static std::vector<Slot>& Table();
    static std::vector<uint32_t>& FreeList();
};

} // namespace ff
