#pragma once
// Free coins for a watched video: asks the game's web service to add coins to the stored
// balance, stores the new balance and counts it up on screen with a coin effect. A refused or
// failed request is marked for the pending uploads to send again at the next start.

#include "engine/core/engine.h"

#include <string>

namespace engine {
class Text;
struct WebResult;
}  // namespace engine

namespace game {

class AddCoin : public engine::Component {
public:
    engine::Handle<engine::Text> coinTxt;        // the coin count
    engine::Handle<engine::Text> addcoinmsgtxt;  // message line
    engine::Handle<engine::GameObject> coinsf;   // coin effect, shown for a grant
    std::string freeCoinUrl;                     // path of the request on the game's web service
    int coinBalance = 0;                         // from the last answer that gave one

    static constexpr float kCountSeconds = 1.0f;
    static constexpr float kEffectSeconds = 2.0f;

    AddCoin();

    // Sends one free-coin request; each call sends its own.
    void addCoinWithAds();

private:
    engine::Routine SendFreeCoinRequest();
    void handleAnswer(const engine::WebResult& result);
    engine::Routine ShowCoinEffect();
    void showCount(int count);
};

}  // namespace game
