#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/schema.h"
#include "engine/ui/image.h"

#include <vector>

namespace ff {

/// The menu's board of the valley's goats: image i shows while goat i is rescued.
class GoatsBoard : public Component {
public:
    static void Describe(Schema<GoatsBoard>& schema) {
        schema.Field("goatImages", &GoatsBoard::goatImages)
            .Operation("UpdateGoatBoard", &GoatsBoard::UpdateGoatBoard);
    }
    /// Shows the images of the goats the goat manager holds rescued and hides the others.
    void UpdateGoatBoard();
    void Start() override { UpdateGoatBoard(); }

    std::vector<Ref<Image>> goatImages; // at most seven
};

} // namespace ff
