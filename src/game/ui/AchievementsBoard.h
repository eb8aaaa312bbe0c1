#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/schema.h"
#include "engine/ui/image.h"

#include <vector>

namespace ff {

/// The menu's puzzle board: thirty pieces of one picture, piece i lit once it is found.
class AchievementsBoard : public Component {
public:
    static void Describe(Schema<AchievementsBoard>& schema) {
        schema.Field("puzzlePieceImages", &AchievementsBoard::puzzlePieceImages)
            .Operation("UpdatePuzzleBoard", &AchievementsBoard::UpdatePuzzleBoard);
    }
    /// Enables the image of every piece the puzzle manager holds found, and disables the others.
    void UpdatePuzzleBoard();
    void Start() override { UpdatePuzzleBoard(); }

    std::vector<Ref<Image>> puzzlePieceImages; // at most thirty
};

} // namespace ff
