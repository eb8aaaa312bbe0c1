#pragma once

#include "engine/scene/component.h"
#include "engine/scene/schema.h"

#include <string>
#include <vector>

namespace ff {

/// A character drawn on the interface, large: one picture per part of the baked drawing, in one of its
/// skins, each part standing where the drawing puts it. The element's bottom centre is the point the
/// character stands on.
class SkinPreview : public Component {
public:
    static void Describe(Schema<SkinPreview>& schema) {
        schema.Field("character", &SkinPreview::character)
            .Field("skin", &SkinPreview::skin)
            .Field("unitSize", &SkinPreview::unitSize)
            .Field("hidden", &SkinPreview::hidden);
    }

    void Awake() override;

private:
    std::string character;
    std::string skin;                // stylesheet variant; "" for the plain drawing
    float unitSize = 100;            // layout units per world unit of the drawing
    std::vector<std::string> hidden; // parts left out besides those the drawing hides itself
};

} // namespace ff
