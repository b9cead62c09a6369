/*
 * Collects the active animators once at start, then triggers them in turn from a routine that
 * begins again after the last.
 */
#include "frontend/sequence_text_anim.h"

#include "engine/animation/animator.h"

namespace game {

void sequencetxtanim::onStart() {
    std::vector<engine::Animator*> found;
    gameObject().getComponentsInChildren(found);
    for (engine::Animator* animator : found)
        if (animator->isActiveAndEnabled()) textAnimators.emplace_back(animator);
    startRoutine(slideTexts());
}

engine::Routine sequencetxtanim::slideTexts() {
    if (textAnimators.empty()) co_return;  // nothing to slide: do not spin
    for (;;) {
        for (const auto& animator : textAnimators) {
            // A handle that has gone empty gets no trigger but keeps its wait, so each round still
            // suspends.
            if (animator) animator->setTrigger("slideUptxt");
            co_await engine::waitSeconds(kSlideSeconds);
        }
    }
}

}  // namespace game
