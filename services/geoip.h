#pragma once
// The country lookup: asks a public IP geolocation service where the device is. In Iran the
// texts turn Persian ("ip" = "ir"); another country is kept in "country" for the sign-up. A
// player with a stored foreign country who has chosen Persian has the game's web service told,
// and the country is cleared once the service confirms.

#include "engine/core/engine.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {
struct WebResult;
}

namespace game {

// The geolocation service's answer: its "status" and "country" members (other members are
// ignored; a member that is not text counts as absent, "").
struct GeoData {
    std::string status;
    std::string country;

    // None when the answer holds no JSON object.
    static std::optional<GeoData> read(std::string_view answer);
};

class Geoip : public engine::Component {
public:
    std::string geoServiceUrl;     // the service's "/json" address, plain HTTP
    std::string updateCountryUrl;  // the country update's path on the game's web service

    static constexpr std::string_view kIran = "Iran";

    Geoip();

    void onStart() override;

private:
    engine::Routine LookUpCountry();
    void handleLookUp(const engine::WebResult& result);
    engine::Routine SendCountryUpdate();
};

}  // namespace game
