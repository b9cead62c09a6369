#pragma once
// Advances the scene's animators once a frame, in scaled time after the routines
// (scene.system<AnimationSystem>()). Animators join when they are created and run in that order.

#include "engine/core/scene.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Animator;

class AnimationSystem : public SceneSystem {
public:
    explicit AnimationSystem(Scene& scene);

    void add(Animator& animator);
    // Unique across all systems ever made: a new scene may reuse a freed scene's address.
    uint64_t serial() const { return serial_; }
    // Steps every active, enabled animator of this scene; drops destroyed ones and ones carried
    // to another scene.
    void animate(float deltaTime) override;

private:
    struct Entry {
        Animator* animator;
        std::weak_ptr<void> life;
    };
    std::vector<Entry> animators_;
    uint64_t serial_;
};

}  // namespace engine
