/*
 * Matches each image slot to the goat of the same index and shows it if rescued.
 */
#include "game/ui/GoatsBoard.h"

#include "engine/ui/image.h"
#include "game/core/GoatManager.h"

namespace ff {

void GoatsBoard::UpdateGoatBoard() {
    GoatManager* goats = GoatManager::instance().Get();
    for (size_t i = 0; i < goatImages.size(); ++i) {
        Image* image = goatImages[i].Get();
        if (!image) continue;
        // A missing manager or a slot beyond the goat list counts as not rescued.
        bool rescued = goats && i < GoatManager::Goats().size() && goats->GetCollectedGoatsArray()[i];
        image->SetEnabled(rescued);
    }
}

} // namespace ff
