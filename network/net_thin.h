#pragma once
// This phone's proxy of a Thin enemy that the hosting phone owns: it only applies what the
// host reports. Its animation step comes with the network enemy's clips.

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
    // Without an animator (until the proxy's clips come) nothing happens.
    void UpdateAnimator(const std::string& name);

    void describe(nlohmann::json& probe) const override;
};

}  // namespace game
