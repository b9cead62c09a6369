#pragma once
// The vulture: scenery that flies back and forth over the level between the turning areas
// "VpointA" (the right end) and "VpointB" (the left end), and stops steering while inside
// "VAttackArea", where it coasts on with whatever velocity its body keeps. It takes no part in
// the fight; the scene places it, and no code makes or pools it.

#include "engine/core/engine.h"

namespace engine {
class Animator;
class Rigidbody;
class SpriteRenderer;
}  // namespace engine

namespace game {

class vulture : public engine::Component {
public:
    float flySpeed = 10;      // units per second
    bool movingLeft = false;  // the patrol flies toward -x
    bool patrolling = false;  // the patrol sets the velocity
    engine::Handle<engine::Rigidbody> body;
    engine::Handle<engine::SpriteRenderer> sprite;  // drawn facing -x
    engine::Handle<engine::Animator> anim;          // its clip flaps the wings; no parameter is set

    void onStart() override;
    void onUpdate() override { Patrol(); }
    void onTriggerBegin(engine::Collider& other) override;
    void onTriggerEnd(engine::Collider& other) override;
    void describe(nlohmann::json& probe) const override;

    void Patrol();
};

}  // namespace game
