/*
 * Passes a sound index straight on to the shared audio manager.
 */
#include "game/environment/Lightning.h"

#include "game/core/AudioManager.h"

namespace ff {

void Lightning::PlaySFX(int sfxToPlay) { AudioManager::instance()->PlaySFX(sfxToPlay); }

} // namespace ff
