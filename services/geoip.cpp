#include "services/geoip.h"

#include "engine/platform/settings.h"
#include "engine/platform/web.h"
#include "services/service_requests.h"
#include "services/web_failure.h"

#include <nlohmann/json.hpp>

namespace game {
namespace {

const services::ServiceRequest& lookUpRequest() { return services::serviceRequest(services::Request::Geolocation); }
const services::ServiceRequest& updateRequest() { return services::serviceRequest(services::Request::UpdateCountry); }

// The update says "no country any more" with a single space.
constexpr std::string_view kNoCountry = " ";

std::string textMember(const nlohmann::json& object, const char* name) {
    auto it = object.find(name);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

std::optional<GeoData> GeoData::read(std::string_view answer) {
    nlohmann::json parsed = nlohmann::json::parse(answer, nullptr, /*allow_exceptions=*/false);
    if (!parsed.is_object()) return std::nullopt;
    return GeoData{textMember(parsed, "status"), textMember(parsed, "country")};
}

Geoip::Geoip()
    : geoServiceUrl(engine::WebServices::geoService() + std::string(lookUpRequest().path)),
      updateCountryUrl(updateRequest().path) {}

void Geoip::onStart() {
    if (engine::Settings::getString("ip", "") != "ir" && engine::Settings::getString("lang", "") != "eng")
        startRoutine(LookUpCountry());
    // Read now, before the lookup has answered: Persian chosen in the menu with a country stored.
    if (!engine::Settings::getString("country", "").empty() && engine::Settings::getString("ip", "") == "ir")
        startRoutine(SendCountryUpdate());
}

engine::Routine Geoip::LookUpCountry() {
    // No service configured: as with no answer, the texts keep their language.
    if (engine::WebServices::geoService().empty()) co_return;
    engine::WebRequest request;
    request.method = "POST";
    request.url = geoServiceUrl;
    request.plainHttp = true;  // the service answers plain HTTP only
    engine::WebResult result = co_await engine::WebRequests::send(std::move(request));
    handleLookUp(result);
}

// An answer that is a JSON object counts whatever the status line or its "status" said.
void Geoip::handleLookUp(const engine::WebResult& result) {
    std::optional<GeoData> geo = GeoData::read(result.body);
    if (!geo) return;
    if (geo->country == kIran) {
        engine::Settings::setString("ip", "ir");
        engine::Settings::save();
        engine::Settings::setString("country", "");
    } else {
        engine::Settings::setString("ip", "");
        engine::Settings::setString("country", geo->country);
    }
}

engine::Routine Geoip::SendCountryUpdate() {
    engine::FormFields form = services::buildForm(
        updateRequest(), {engine::Settings::getString("email", ""), std::string(kNoCountry)});
    engine::WebResult result = co_await services::postForm(updateRequest(), updateCountryUrl, std::move(form));
    // Anything but the confirmation leaves the country, so the update goes out at the next start.
    if (services::classify(result, updateRequest()) == services::Failure::None)
        engine::Settings::setString("country", "");
}

}  // namespace game
