#pragma once

#include "engine/scene/component.h"
#include "engine/scene/schema.h"

namespace ff {

class PointerInput;

/// Keeps the interface's pointer input in the mode where a mouse is one pointer and every finger its own,
/// whatever the mouse or touch screen is doing.
class ForceMouseTouchInput : public Component {
public:
    static void Describe(Schema<ForceMouseTouchInput>&) {}
    void Awake() override;
    void Update(float dt) override;

private:
    PointerInput* module = nullptr;
};

} // namespace ff
