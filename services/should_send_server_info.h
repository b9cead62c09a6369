#pragma once
// Sends again, once when it starts, the uploads that the pending-upload markers hold as failed:
// the score total and the progress for a signed-in player, the free coins for anybody. Each
// upload rewrites its own marker when its answer comes, so one that fails again stays pending.

#include "engine/core/engine.h"

namespace game {

class shouldSendServerInfo : public engine::Component {
public:
    void onStart() override;
};

}  // namespace game
