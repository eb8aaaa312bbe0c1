/*
 * Keeps the frame's list of animators and timelines: drops the dead entries, then advances the
 * active ones, each inside its world's guard.
 */
#include "engine/animation/animation_system.h"

#include "engine/scene/object.h"

namespace ff {

void AnimationSystem::LateUpdate(float dt, float /*realDt*/) {
    std::erase_if(animators, [](auto& a) { return !a; });
    // By index, since an advance may register another entry and the vector may then reallocate.
    for (size_t i = 0; i < animators.size(); ++i) {
        Animator* animator = animators[i].Get();
        if (animator && animator->IsActiveAndEnabled())
            animator->GetWorld().Guard("animation", animator, [&] { animator->Advance(dt); });
    }
    // A stopped timeline leaves here; Play registers it again.
    std::erase_if(timelines, [](auto& t) { return !t || !t->IsPlaying(); });
    for (size_t i = 0; i < timelines.size(); ++i) {
        TimelinePlayer* timeline = timelines[i].Get();
        if (timeline && timeline->IsActiveAndEnabled())
            timeline->GetWorld().Guard("timeline", timeline, [&] { timeline->Advance(dt); });
    }
}

} // namespace ff
