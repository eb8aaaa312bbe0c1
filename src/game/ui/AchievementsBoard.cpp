/*
 * Matches each image slot to the piece of the same index and switches it on or off.
 */
#include "game/ui/AchievementsBoard.h"

#include "engine/ui/image.h"
#include "game/core/PuzzleManager.h"

namespace ff {

void AchievementsBoard::UpdatePuzzleBoard() {
    PuzzleManager* pieces = PuzzleManager::instance().Get();
    for (size_t i = 0; i < puzzlePieceImages.size(); ++i) {
        Image* image = puzzlePieceImages[i].Get();
        if (!image) continue;
        // The tests run in this order so that a missing manager or a surplus slot reads as not
        // found.
        bool found =
            pieces && i < PuzzleManager::Pieces().size() && pieces->GetCollectedPuzzlePiecesArray()[i];
        image->SetEnabled(found);
    }
}

} // namespace ff
