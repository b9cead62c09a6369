#pragma once
// This phone's proxy of a Thin enemy that the hosting phone owns: it has no behaviour of its
// own and applies the position, rotation and animation that the session manager hands it.

#include "engine/core/engine.h"
#include "network/wire_format.h"

#include <string>

namespace game {

class NetThin : public engine::Component {
public:
    std::string id;
    int avatar = 0;
    int maxEnergy = 100;
    int currentEnergy = 100;
    std::string current_animation;

    void UpdatePosition(engine::Vec3 position);
    void UpdateRotation(const Quaternion& rotation);
    // The step the host's Thin takes too (thin_animation.h): the proxy also reports the idle and
    // run names it applies. Without an animator nothing happens.
    void UpdateAnimator(const std::string& name);

    void describe(nlohmann::json& probe) const override;
};

}  // namespace game
