#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/timeline.h"
#include "engine/scene/ref.h"
#include "engine/scene/world.h"

#include <vector>

namespace ff {

/// Advances every enabled animator, then every playing timeline, once a frame, after routines and timers.
class AnimationSystem : public WorldSystem {
public:
    void Register(Animator& animator) {
        std::erase_if(animators, [&](auto& a) { return a.Get() == &animator; });
        animators.emplace_back(&animator);
    }
    void Register(TimelinePlayer& timeline) {
        std::erase_if(timelines, [&](auto& t) { return t.Get() == &timeline; });
        timelines.emplace_back(&timeline);
    }
    void LateUpdate(float dt, float realDt) override;

private:
    std::vector<Ref<Animator>> animators;
    std::vector<Ref<TimelinePlayer>> timelines;
};

} // namespace ff
