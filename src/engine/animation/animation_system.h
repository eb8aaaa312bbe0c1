#pragma once

#include "engine/animation/animator.h"
#include "engine/scene/ref.h"
#include "engine/scene/world.h"

#include <vector>

namespace ff {

/// Advances every enabled animator once a frame, after routines and timers.
class AnimationSystem : public WorldSystem {
public:
    void Register(Animator& animator) {
        std::erase_if(animators, [&](auto& a) { return a.Get() == &animator; });
        animators.emplace_back(&animator);
    }
    void LateUpdate(float dt, float realDt) override;

private:
    std::vector<Ref<Animator>> animators;
};

} // namespace ff
