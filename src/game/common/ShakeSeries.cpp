/*
 * Alternates a shake request with a timed wait; the last shake is followed by a wait too.
 */
#include "game/common/ShakeSeries.h"

namespace ff {

Routine ShakeSeries(int direction, int times, float interval, PlayerManager::ShakeSize size) {
    for (int i = 0; i < times; ++i) {
        // Looked up afresh each time round, so no manager pointer is held across a wait.
        if (auto* manager = PlayerManager::instance().Get()) manager->ScreenShake(direction, size);
        co_await Seconds(interval);
    }
}

} // namespace ff
