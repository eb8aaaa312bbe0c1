#pragma once

#include "engine/audio/audio_system.h"
#include "engine/scene/world.h"

namespace ff {

/// The world's sound: voices and mixer, advanced by real time once a frame.
class WorldAudio : public WorldSystem, public AudioSystem {
public:
    explicit WorldAudio(const AssetReader& reader) : AudioSystem(reader) {}
    void LateUpdate(float /*dt*/, float realDt) override { Advance(realDt); }
};

} // namespace ff
