#pragma once

#include "engine/scene/component.h"
#include "engine/scene/schema.h"

namespace ff {

/// Marks the upgrades panel.
class UpGradeMenu : public Component {
public:
    static void Describe(Schema<UpGradeMenu>&) {}
};

} // namespace ff
