#pragma once

#include <array>
#include <string>

namespace ff {

/// The three mixer groups and their volume parameters. Music and SFX each pass through Master.
/// Volumes are in decibels: 0 is as recorded, -80 or less is silent.
class Mixer {
public:
    static constexpr float SilentDecibels = -80;
    static constexpr float LoudestDecibels = 20;

    bool HasGroup(const std::string& group) const;
    /// Sets a parameter ("MasterVolume", "MusicVolume", "SFXVolume"), clamped to the range above.
    /// Returns false (and logs an error) for an unknown name.
    bool SetParameter(const std::string& name, float decibels);
    bool GetParameter(const std::string& name, float& decibels) const;
    /// The linear gain a voice in `group` gets from the mixer, master included.
    float GroupGain(const std::string& group) const;

    static float DecibelsToGain(float decibels);

private:
    struct Group {
        const char* name;
        const char* parameter;
        float decibels;
    };
    const Group* FindGroup(const std::string& group) const;
    Group* FindParameter(const std::string& name);

    std::array<Group, 3> groups{
        {{"Master", "MasterVolume", 0}, {"Music", "MusicVolume", 0}, {"SFX", "SFXVolume", 0}}};
};

} // namespace ff
