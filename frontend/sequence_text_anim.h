#pragma once
// The loading scene's rising letters: a group of texts that slide up one after another.

#include "engine/core/engine.h"

#include <vector>

namespace engine {
class Animator;
}

namespace game {

// Fires "slideUptxt" on each animator of its object and below, 1.5 s apart, round and round.
class sequencetxtanim : public engine::Component {
public:
    std::vector<engine::Handle<engine::Animator>> textAnimators;

    static constexpr float kSlideSeconds = 1.5f;

    void onStart() override;

private:
    engine::Routine slideTexts();
};

}  // namespace game
