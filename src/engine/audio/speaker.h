#pragma once

#include <string>

namespace ff {

/// One instruction from the simulation to whatever makes the sound. Voices are numbered by the audio system.
struct SoundCommand {
    enum class Kind { Play, Stop, SetGain, SetPitch } kind;
    int voice;
    std::string clip;  // Play only
    float gain = 1;    // linear, already multiplied through the mixer
    float pitch = 1;   // playback rate; 2 is an octave up and twice as fast
    bool loop = false; // Play only
};

/// Turns sound commands into sound. The platform has the real one; tests and headless runs use the silent
/// one.
class Speaker {
public:
    virtual ~Speaker();
    virtual void Apply(const SoundCommand& command) = 0;
    /// Called once a frame, after the frame's commands, so streams can be refilled.
    virtual void Update() {}
    /// While the game is in the background, everything that sounds holds still and silent; when it returns,
    /// each sound goes on from where it was.
    virtual void Suspend(bool /*suspended*/) {}
};

/// A speaker that hears everything and says nothing.
class SilentSpeaker : public Speaker {
public:
    void Apply(const SoundCommand&) override {}
};

} // namespace ff
