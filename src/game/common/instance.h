#pragma once

#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/world.h"

namespace ff {

/// The class-wide `instance` of a manager: cleared when its world ends.
template <typename T> struct ClassInstance {
    static Ref<T>& Get() {
        static Ref<T> instance;
        static bool registered = (ClassWide::OnReset([] { instance.Reset(); }), true);
        (void)registered;
        return instance;
    }
};

/// A manager claims `instance` when it is created; a later copy removes its own object and reports false.
template <typename T> bool ClaimInstance(T& self) {
    Ref<T>& instance = ClassInstance<T>::Get();
    if (instance && instance.Get() != &self) {
        self.GetWorld().Remove(self.GetObject());
        return false;
    }
    instance = &self;
    return true;
}

} // namespace ff
