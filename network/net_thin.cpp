/*
 * Writes reported positions and rotations straight onto the proxy's transform and passes animation
 * names, with the proxy's id and current_animation, to the shared step.
 */
#include "network/net_thin.h"

#include "engine/animation/animator.h"
#include "network/rotation.h"
#include "network/thin_animation.h"

#include <nlohmann/json.hpp>

namespace game {

// Set at once, with no smoothing between two reports.
void NetThin::UpdatePosition(engine::Vec3 position) { transform().setPosition(position); }

void NetThin::UpdateRotation(const Quaternion& rotation) { applyRotation(transform(), rotation); }

void NetThin::UpdateAnimator(const std::string& name) {
    stepThinAnimation(gameObject().getComponent<engine::Animator>(), id, name, current_animation);
}

void NetThin::describe(nlohmann::json& probe) const {
    probe["id"] = id;
    probe["currentEnergy"] = currentEnergy;
    probe["current_animation"] = current_animation;
}

}  // namespace game
