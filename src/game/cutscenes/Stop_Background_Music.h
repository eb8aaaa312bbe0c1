#pragma once

#include "engine/scene/component.h"
#include "engine/scene/schema.h"

namespace ff {

/// Stops the music track when its object first becomes active (a cutscene bringing its own music).
class Stop_Background_Music : public Component {
public:
    static void Describe(Schema<Stop_Background_Music>&) {}
    void Start() override;
};

} // namespace ff
