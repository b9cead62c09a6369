#include "actors/level/score_manager.h"

#include "engine/core/log.h"
#include "engine/core/outside_text.h"
#include "engine/platform/settings.h"
#include "engine/platform/web.h"
#include "services/level_catalogue.h"
#include "services/pending_upload.h"
#include "services/service_requests.h"
#include "services/web_failure.h"

#include <functional>
#include <limits>

namespace game {

namespace {

// Stored totals come from a file the player can edit: never overflow on them.
int saturatingAdd(int a, int b) {
    long long sum = static_cast<long long>(a) + b;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

const services::ServiceRequest& scoreRequest() { return services::serviceRequest(services::Request::ScoreUpload); }

std::string storedTotal() { return std::to_string(engine::Settings::getInt("emtz", 0)); }

}  // namespace

ScoreManager::ScoreManager() : uploadPath(scoreRequest().path) {
    guardMask_ = static_cast<int>(std::hash<const void*>{}(this) & 0x7fffffff) | 0x2a5b;
    guardedPoints_ = emtiaz ^ guardMask_;
    defineHandler("emtiazplayerhits", [this] { emtiazplayerhits(); });
    defineHandler("emtiazPalakhmoon", [this] { emtiazPalakhmoon(); });
    defineHandler("emtiazplayerhitsPro", [this] { emtiazplayerhitsPro(); });
    defineHandler("UpdateTotalScore", [this] { UpdateTotalScore(); });
    defineHandler("UploadStoredTotal", [this] { UploadStoredTotal(); });
    defineHandler("scoretest", [this] { scoretest(); });
}

void ScoreManager::onStart() {
    setPoints(engine::Settings::getInt("emtz", 0));
    showPoints();
}

void ScoreManager::onUpdate() { keepPointsHonest(); }

void ScoreManager::onDisable() {
    // The upload's routine ends with the object; its answer will never be handled.
    upload_.end();
    isendingscore = false;
}

void ScoreManager::setPoints(int points) {
    emtiaz = points;
    guardedPoints_ = points ^ guardMask_;
}

void ScoreManager::keepPointsHonest() {
    int honest = guardedPoints_ ^ guardMask_;
    if (emtiaz != honest) {
        emtiaz = honest;
        showPoints();
    }
}

void ScoreManager::addPoints(int points) {
    keepPointsHonest();
    setPoints(saturatingAdd(emtiaz, points));
    showPoints();
}

void ScoreManager::showPoints() {
    if (Scoretxt) Scoretxt->setText(std::to_string(emtiaz));
}

void ScoreManager::UpdateTotalScore() {
    selectedLevel = engine::Settings::getString("SelectedLevel", "");
    // Two-floor, two-player, network and unknown levels keep no points: nothing changes. With
    // no level chosen the first level plays, and its points make the total as they would when
    // chosen.
    const levels::Level* level = levels::selected(selectedLevel);
    if (!level || level->pointsKey.empty()) return;
    engine::Settings::setInt("emtz",
                             saturatingAdd(engine::Settings::getInt(std::string(level->pointsKey), 0), level->bonus));
    startPointsUpload();
}

void ScoreManager::scoretest() {
    engine::Settings::setInt("emtz", saturatingAdd(engine::Settings::getInt("emtz", 0), 32));
    startPointsUpload();
}

void ScoreManager::startPointsUpload() {
    // An inactive keeper runs no routine: nothing goes out, and nothing is left in flight.
    if (upload_.begin(storedTotal()) && !startRoutine(PointsUpload())) upload_.end();
}

engine::Routine ScoreManager::PointsUpload() {
    for (;;) {
        std::string email = engine::Settings::getString("email", "");
        if (email.empty()) break;
        isendingscore = true;
        std::string total = storedTotal();
        // Pending until the service confirms: a level left during the upload sends it again later.
        services::markPending(services::kScoreMarker);
        upload_.sent(total);
        std::vector<std::string> values{email, total};
        engine::FormFields form = services::buildForm(scoreRequest(), values);
        engine::WebResult result = co_await services::postForm(scoreRequest(), uploadPath, std::move(form));
        // The service's answer is outside text: escaped and cut before it reaches a terminal.
        engine::Log::info(engine::outsideText(result.body));
        isendingscore = false;
        // Only the exact "successfully score updated" confirms the upload.
        if (services::classify(result, scoreRequest()) == services::Failure::None)
            services::markDone(services::kScoreMarker);
        else
            services::markPending(services::kScoreMarker);
        if (!upload_.again(storedTotal())) co_return;
    }
    upload_.end();
}

}  // namespace game
