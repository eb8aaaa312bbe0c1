#include "engine/animation/animation_system.h"

#include "engine/scene/object.h"

namespace ff {

void AnimationSystem::LateUpdate(float dt, float /*realDt*/) {
    std::erase_if(animators, [](auto& a) { return !a; });
    for (size_t i = 0; i < animators.size(); ++i) {
        Animator* animator = animators[i].Get();
        if (animator && animator->IsActiveAndEnabled())
            animator->GetWorld().Guard("animation", animator, [&] { animator->Advance(dt); });
    }
}

} // namespace ff
