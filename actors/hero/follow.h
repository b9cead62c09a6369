#pragma once
// Keeps its object beside a target that has a circle collider, at an offset scaled by the
// circle's radius.

#include "engine/core/engine.h"

namespace game {

class Follow : public engine::Component {
public:
    engine::Handle<engine::GameObject> target;
    engine::Vec3 offset;  // x and y used

    void SetTarget(engine::GameObject& newTarget) { target = &newTarget; }

    void onUpdate() override;
};

}  // namespace game
