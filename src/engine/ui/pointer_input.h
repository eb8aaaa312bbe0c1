#pragma once

#include "engine/scene/component.h"
#include "engine/scene/schema.h"

namespace ff {

/// How the interface turns mice, pens and fingers into pointers.
enum class PointerMode {
    MouseAsOneFingersEach, // a mouse or pen is one pointer; every finger is a pointer of its own
    OnePointer,            // everything drives a single pointer
    EveryDevice,           // each device is one pointer, fingers included
};
template <> struct EnumNames<PointerMode> {
    static constexpr std::pair<const char*, PointerMode> names[] = {
        {"MouseAsOneFingersEach", PointerMode::MouseAsOneFingersEach},
        {"OnePointer", PointerMode::OnePointer},
        {"EveryDevice", PointerMode::EveryDevice}};
};

/// The interface's pointer input: which devices make which pointers. It hands its mode to the pointer router
/// each frame.
class PointerInput : public Component {
public:
    static void Describe(Schema<PointerInput>& schema) { schema.Field("mode", &PointerInput::mode); }
    PointerMode mode = PointerMode::MouseAsOneFingersEach;
    void Update(float dt) override;
};

} // namespace ff
