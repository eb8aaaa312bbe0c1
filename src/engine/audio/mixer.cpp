/*
 * Keeps a decibel level per group in a small fixed table and turns the levels into linear gains.
 * SetParameter and GetParameter find entries by parameter name, while HasGroup and GroupGain find
 * them by group name. Gains are worked out at each call, so a new level shows in the next
 * GroupGain.
 */
#include "engine/audio/mixer.h"

#include "engine/base/log.h"

#include <algorithm>
#include <cmath>

namespace ff {

bool Mixer::HasGroup(const std::string& group) const { return FindGroup(group) != nullptr; }

bool Mixer::SetParameter(const std::string& name, float decibels) {
    Group* group = FindParameter(name);
    if (!group) {
        log::Error("unknown mixer parameter '{}'", name);
        return false;
    }
    // std::clamp would let NaN through, because its comparisons with NaN are false.
    if (std::isnan(decibels)) decibels = SilentDecibels;
    group->decibels = std::clamp(decibels, SilentDecibels, LoudestDecibels);
    return true;
}

bool Mixer::GetParameter(const std::string& name, float& decibels) const {
    for (const Group& group : groups) {
        if (name == group.parameter) {
            decibels = group.decibels;
            return true;
        }
    }
    return false;
}

float Mixer::GroupGain(const std::string& group) const {
    const Group* master = &groups[0];
    const Group* own = FindGroup(group);
    float gain = DecibelsToGain(master->decibels);
    // Music at -20 under Master at -20 gives 0.1 * 0.1 = 0.01. Master is not applied to itself
    // twice, and an unknown group gets the master gain alone.
    if (own && own != master) gain *= DecibelsToGain(own->decibels);
    return gain;
}

float Mixer::DecibelsToGain(float decibels) {
    // The formula would still give 0.0001 at -80, so the floor is cut to an exact zero.
    if (decibels <= SilentDecibels) return 0;
    return std::pow(10.0f, decibels / 20.0f);
}

const Mixer::Group* Mixer::FindGroup(const std::string& group) const {
    auto found = std::find_if(groups.begin(), groups.end(), [&](const Group& g) { return group == g.name; });
    return found == groups.end() ? nullptr : &*found;
}

Mixer::Group* Mixer::FindParameter(const std::string& name) {
    auto found =
        std::find_if(groups.begin(), groups.end(), [&](const Group& g) { return name == g.parameter; });
    return found == groups.end() ? nullptr : &*found;
}

} // namespace ff
