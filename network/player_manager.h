#pragma once
// The hero of a network match, as far as the session manager drives it: its player id, whether
// it is steered on this phone, and the updates that arrive for it from the peer. Its movement,
// actions, animation step and reports come with the network hero's scene.

#include "engine/core/engine.h"
#include "network/wire_format.h"

#include <string>

namespace game {

class PlayerManager : public engine::Component {
public:
    std::string id;
    bool isOnline = false;
    bool isLocalPlayer = false;

    // At once, local or remote.
    void UpdatePosition(engine::Vec3 position);
    // The remote hero only; the local hero keeps its own.
    void UpdateRotation(const Quaternion& rotation);
    // The animation step and the jump request need the hero's animator and buttons, which come
    // with the network hero; until then a hero has none, and these change nothing.
    void UpdateAnimator(const std::string& name);
    void UpdateJump();

    void describe(nlohmann::json& probe) const override;
};

}  // namespace game
