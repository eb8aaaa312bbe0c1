#pragma once

#include "engine/scene/handle.h"

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace ff {

/// Thrown when code uses an empty reference. The world catches it around every callback, logs it and ends
/// that one callback.
struct EmptyReference : std::logic_error {
    using std::logic_error::logic_error;
};

/// A reference to a scene object or component that is empty once its target is removed.
template <typename T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target) handle = target->SlotHandle();
    }
    template <typename U> Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const { return static_cast<T*>(Slots::Resolve(handle)); }
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    void Reset() { handle = {}; }

private:
    T& Checked() const {
        T* target = Get();
        if (!target) throw EmptyReference(std::string("empty reference to ") + typeid(T).name());
        return *target;
    }
    Handle handle;
};

} // namespace ff
