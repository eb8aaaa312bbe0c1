/*
 * Stops the background track once at start-up, if an AudioManager exists.
 */
#include "game/cutscenes/Stop_Background_Music.h"

#include "game/core/AudioManager.h"

namespace ff {

void Stop_Background_Music::Start() {
    if (AudioManager* audio = AudioManager::instance().Get()) audio->StopBGM();
}

} // namespace ff
