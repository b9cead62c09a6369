/*
 * Keeps a list of animators with a weak token for each and steps the usable ones in order of
 * joining. Dead entries are only blanked during the loop and erased after it, so indices stay
 * valid.
 */
#include "engine/animation/animation_system.h"

#include "engine/animation/animator.h"

#include <algorithm>

namespace engine {

AnimationSystem::AnimationSystem(Scene& scene) : SceneSystem(scene) {
    static uint64_t next = 0;
    serial_ = ++next;
}

void AnimationSystem::add(Animator& animator) { animators_.push_back({&animator, animator.lifeToken()}); }

void AnimationSystem::animate(float deltaTime) {
    bool stale = false;
    // Animators made by this frame's keys wait for the next frame.
    size_t count = animators_.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& entry = animators_[i];
        if (!entry.animator) continue;
        // The token is tested first, because the pointer may be read only while the animator
        // lives.
        if (entry.life.expired() || &entry.animator->scene() != &scene()) {
            entry.animator = nullptr;
            stale = true;
            continue;
        }
        // A key may add animators and so move the vector's storage; entry must not be used after
        // this call.
        if (entry.animator->isActiveAndEnabled()) entry.animator->step(deltaTime);
    }
    if (stale)
        animators_.erase(std::remove_if(animators_.begin(), animators_.end(), [](const Entry& e) { return !e.animator; }),
                         animators_.end());
}

}  // namespace engine
