/*
 * Trigger areas only set the two flags, and Patrol() turns them into a velocity and a facing on
 * every frame while patrolling is set.
 */
#include "actors/enemies/vulture.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"

#include <nlohmann/json.hpp>

namespace game {

namespace {
constexpr float kFlySpeed = 10;
}  // namespace

void vulture::onStart() {
    movingLeft = true;
    body = gameObject().getComponent<engine::Rigidbody>();
    sprite = gameObject().getComponent<engine::SpriteRenderer>();
    anim = gameObject().getComponent<engine::Animator>();
    // Overrides a speed set before the start.
    flySpeed = kFlySpeed;
    patrolling = true;
}

void vulture::Patrol() {
    if (!patrolling) return;
    // Only x is driven; y keeps what physics gave it.
    if (body) body->setVelocity({movingLeft ? -flySpeed : flySpeed, body->velocity().y});
    if (sprite) sprite->setFlipX(!movingLeft);
}

void vulture::onTriggerBegin(engine::Collider& other) {
    const std::string& tag = other.gameObject().tag();
    // The direction is noted even inside the attack area, and takes effect once patrolling
    // resumes.
    if (tag == "VpointA") movingLeft = true;
    else if (tag == "VpointB") movingLeft = false;
    else if (tag == "VAttackArea") patrolling = false;
}

void vulture::onTriggerEnd(engine::Collider& other) {
    if (other.gameObject().compareTag("VAttackArea")) patrolling = true;
}

void vulture::describe(nlohmann::json& probe) const {
    probe["movingLeft"] = movingLeft;
    probe["patrolling"] = patrolling;
}

}  // namespace game
