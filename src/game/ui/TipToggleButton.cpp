/*
 * Each press flips one flag, copies it to the panel's active state and plays a sound, skipping
 * whichever is absent.
 */
#include "game/ui/TipToggleButton.h"

#include "engine/scene/object.h"
#include "game/common/sfx.h"
#include "game/core/AudioManager.h"

namespace ff {

void TipToggleButton::ToggleTip() {
    isTipVisible = !isTipVisible;
    if (Object* panel = tipPanel.Get()) panel->SetActive(isTipVisible);
    if (AudioManager* audio = AudioManager::instance().Get()) audio->PlaySFX(Sfx::TipToggle);
}

} // namespace ff
