#pragma once

#include "engine/scene/component.h"
#include "engine/scene/schema.h"

namespace ff {

/// A lightning flash whose clip calls PlaySFX for its thunder, heard wherever the dinosaur is.
class Lightning : public Component {
public:
    static void Describe(Schema<Lightning>& schema) { schema.Operation("PlaySFX", &Lightning::PlaySFX); }
    void PlaySFX(int sfxToPlay);
};

} // namespace ff
