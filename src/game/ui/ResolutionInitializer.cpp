/*
 * Settles the render scale in Awake: a stored value is clamped to the display's limits, and
 * without one the device's memory picks one of three tiers, which is saved at once so that later
 * launches find a record.
 */
#include "game/ui/ResolutionInitializer.h"

#include "engine/base/log.h"
#include "engine/base/store.h"
#include "engine/graphics/display.h"
#include "engine/scene/world.h"

#include <algorithm>

namespace ff {

namespace {
constexpr int SmallMemory = 4000;  // megabytes
constexpr int MiddleMemory = 6000; // megabytes
} // namespace

float ResolutionInitializer::ScaleForMemory(int megabytes) {
    // Both limits are exclusive: 4000 already gives 0.75 and 6000 gives 1.
    if (megabytes < SmallMemory) return 0.5f;
    if (megabytes < MiddleMemory) return 0.75f;
    return 1.0f;
}

void ResolutionInitializer::Awake() {
    Display* display = GetWorld().FindSystem<Display>();
    if (!display) {
        log::Error("No render pipeline settings found: the render scale cannot be applied");
        return;
    }
    Store& store = GetWorld().GetStore();
    float scale = 0;
    if (store.HasKey(PREF_KEY)) {
        // A record from an older or damaged save may lie outside what the slider offers.
        scale = std::clamp(store.GetFloat(PREF_KEY, 1), Display::MinRenderScale, Display::MaxRenderScale);
    } else {
        scale = ScaleForMemory(display->memoryMegabytes);
        store.SetFloat(PREF_KEY, scale);
        store.Save();
    }
    // A record that was clamped is applied here but not written back.
    display->SetRenderScale(scale);
    log::Info("[Init] Applied render scale {:.2f} at startup", scale);
}

} // namespace ff
