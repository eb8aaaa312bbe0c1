#pragma once

#include "engine/scene/component.h"
#include "engine/scene/schema.h"

namespace ff {

/// Marks an object that stops a thrown fossil.
class FurryDestroy : public Component {
public:
    static void Describe(Schema<FurryDestroy>&) {}
};

} // namespace ff
