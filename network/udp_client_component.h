#pragma once
// The UDP client of a scene object: it delivers the client's queue once a frame, before the
// session manager steps, and closes the client when its object is destroyed (after the
// session's quit has sent its last datagrams).

#include "engine/core/engine.h"
#include "network/udp_client.h"
#include "services/update_order.h"

namespace game {

class UdpClientComponent : public engine::Component {
public:
    UdpClient client;

    void onUpdate() override { client.deliver(); }
    void onDestroy() override { client.close(); }
    void describe(nlohmann::json& probe) const override;
    int defaultUpdateOrder() const override { return update_order::kUdpClient; }
};

}  // namespace game
