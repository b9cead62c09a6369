#pragma once
// A Thin enemy that the hosting phone owns in a network match, as far as the match set-up and
// the session manager use it: its id, the name its status bar shows and its energy. It leaves
// the match's enemy table when it goes back to the pool or is destroyed. Its chase, attacks and
// reports come with the network enemy's scene.

#include "engine/core/engine.h"

#include <string>

namespace game {

// What one blow of a network hero takes from an enemy's energy.
inline constexpr int kNetworkHitEnergy = 10;

class LocalThin : public engine::Component {
public:
    std::string id;
    std::string name = "Thin";
    int avatar = 0;
    int maxEnergy = 100;
    int currentEnergy = 100;

    void onDisable() override;
    void describe(nlohmann::json& probe) const override;
};

}  // namespace game
