#include "allocation_count.h"

#include <cstdlib>
#include <new>

namespace {

// Only the main thread's frames are measured, but the sound and GL drivers allocate on threads of their own.
thread_local bool counting = false;
thread_local size_t allocations = 0;

void* Allocate(size_t size) {
    if (counting) ++allocations;
    // malloc(0) may give null; new must not.
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

void* AllocateAligned(size_t size, std::align_val_t alignment) {
    if (counting) ++allocations;
    auto align = static_cast<size_t>(alignment);
    // aligned_alloc wants a size that is a multiple of the alignment.
    size_t rounded = (size + align - 1) / align * align;
    if (void* memory = std::aligned_alloc(align, rounded ? rounded : align)) return memory;
    throw std::bad_alloc();
}

} // namespace

namespace ff::tool {

void AllocationCount::Start() {
    allocations = 0;
    counting = true;
}

size_t AllocationCount::Stop() {
    counting = false;
    return allocations;
}

} // namespace ff::tool

// The replaced global allocation functions: every form of new ends in one of the two above, every form of
// delete in free().

void* operator new(size_t size) { return Allocate(size); }
void* operator new[](size_t size) { return Allocate(size); }
void* operator new(size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void* operator new(size_t size, std::align_val_t alignment) { return AllocateAligned(size, alignment); }
void* operator new[](size_t size, std::align_val_t alignment) { return AllocateAligned(size, alignment); }

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, size_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, size_t, std::align_val_t) noexcept { std::free(memory); }
