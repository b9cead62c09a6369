#include "services/add_coin.h"

#include "engine/platform/settings.h"
#include "engine/platform/web.h"
#include "engine/ui/text.h"
#include "services/answer_reader.h"
#include "services/count_up.h"
#include "services/pending_upload.h"
#include "services/service_requests.h"
#include "services/text_language.h"
#include "services/web_failure.h"

#include <optional>

namespace game {
namespace {

constexpr services::LocalText kNoCoinsAdded{"خطا در اتصال با سرور سکه اضافه نشد", "Error in Adding coin"};
constexpr std::string_view kRefusal = "can not add coin";

const services::ServiceRequest& freeCoinRequest() { return services::serviceRequest(services::Request::AddFreeCoin); }

// The service's refusal, an empty answer, no answer or an error status: no coins this time.
// An error page's body is no balance, so it never counts as an answer.
bool refused(const engine::WebResult& result) {
    return services::isTransportError(result) || services::isAnswer(result.body, kRefusal) || result.body.empty();
}

}  // namespace

AddCoin::AddCoin() : freeCoinUrl(freeCoinRequest().path) {
    defineHandler("addCoinWithAds", [this] { addCoinWithAds(); });
}

void AddCoin::addCoinWithAds() { startRoutine(SendFreeCoinRequest()); }

engine::Routine AddCoin::SendFreeCoinRequest() {
    engine::FormFields form = services::buildForm(
        freeCoinRequest(), {engine::Settings::getString("uid", ""), engine::Settings::getString("email", ""),
                            std::to_string(engine::Settings::getInt("cnAmnt", 0))});
    // Pending until the service confirms: a request cut off by a scene change is sent again.
    services::markPending(services::kFreeCoinMarker);
    engine::WebResult result = co_await services::postForm(freeCoinRequest(), freeCoinUrl, std::move(form));
    handleAnswer(result);
}

void AddCoin::handleAnswer(const engine::WebResult& result) {
    if (refused(result)) {
        services::markPending(services::kFreeCoinMarker);
        if (addcoinmsgtxt) addcoinmsgtxt->setText(std::string(services::localText(kNoCoinsAdded)));
        return;
    }
    services::markDone(services::kFreeCoinMarker);
    std::optional<int> balance = services::readWholeNumber(result.body);
    if (!balance) return;
    coinBalance = *balance;
    engine::Settings::setInt("cnAmnt", coinBalance);
    showCount(coinBalance);
    startRoutine(services::countUp(coinTxt, coinBalance, kCountSeconds));
    startRoutine(ShowCoinEffect());
}

void AddCoin::showCount(int count) {
    if (coinTxt) coinTxt->setText(std::to_string(count));
}

engine::Routine AddCoin::ShowCoinEffect() {
    if (coinsf) coinsf->setActive(true);
    co_await engine::waitSeconds(kEffectSeconds);
    if (coinsf) coinsf->setActive(false);
}

}  // namespace game
