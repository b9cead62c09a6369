/*
 * Sends the three stored progress marks and the stored email as one form, from a routine that
 * waits for the answer. sendSaveGame asks upload_ whether to start, and ProgressUpload repeats for
 * as long as upload_ asks for another pass. A marker set before the request and settled after it
 * records whether the upload is still owed.
 */
#include "actors/level/save_load_game.h"

#include "engine/platform/settings.h"
#include "engine/platform/web.h"
#include "services/pending_upload.h"
#include "services/service_requests.h"
#include "services/web_failure.h"

#include <array>

namespace game {

namespace {

const services::ServiceRequest& progressRequest() {
    return services::serviceRequest(services::Request::ProgressUpload);
}

struct ProgressMarks {
    std::array<int, 3> marks;  // single player, two players on one device, network play

    static ProgressMarks stored() {
        return {{engine::Settings::getInt("savegsingle", 0), engine::Settings::getInt("savegmultioff", 0),
                 engine::Settings::getInt("savegmultion", 0)}};
    }
    // A mark never stored reads as 0, so absent and zero progress look the same here.
    bool none() const { return marks == std::array<int, 3>{0, 0, 0}; }
    // The spaces keep different marks apart: 1, 12, 0 gives "1 12 0" and 11, 2, 0 gives "11 2 0",
    // where bare digits would both be "1120".
    std::string key() const {
        return std::to_string(marks[0]) + ' ' + std::to_string(marks[1]) + ' ' + std::to_string(marks[2]);
    }
};

}  // namespace

SaveLoadgame::SaveLoadgame() : uploadPath(progressRequest().path) {
    defineHandler("sendSaveGame", [this] { sendSaveGame(); });
    defineHandler("sendSaveGameTest", [this] { sendSaveGameTest(); });
}

void SaveLoadgame::sendSaveGame() {
    // An inactive uploader runs no routine: nothing goes out, and nothing is left in flight.
    if (upload_.begin(ProgressMarks::stored().key()) && !startRoutine(ProgressUpload())) upload_.end();
}

void SaveLoadgame::onDisable() { upload_.end(); }

engine::Routine SaveLoadgame::ProgressUpload() {
    for (;;) {
        // Read afresh on each pass, so a repeat sends the marks as they stand then.
        ProgressMarks progress = ProgressMarks::stored();
        if (progress.none()) break;
        std::string email = engine::Settings::getString("email", "");
        if (email.empty()) break;
        // Set before the wait, so the marker stays pending if the routine ends without an answer.
        services::markPending(services::kProgressMarker);
        upload_.sent(progress.key());
        std::vector<std::string> values;
        values.push_back(email);
        for (int mark : progress.marks) values.push_back(std::to_string(mark));
        engine::FormFields form = services::buildForm(progressRequest(), values);
        engine::WebResult result = co_await services::postForm(progressRequest(), uploadPath, std::move(form));
        // Any answer body counts: only a request that failed to complete or an error status fails.
        if (services::classify(result, progressRequest()) != services::Failure::None)
            services::markPending(services::kProgressMarker);
        else
            services::markDone(services::kProgressMarker);
        // Compares by the marks stored now, which may have changed during the wait. This return
        // skips the end() below, which only the two breaks reach.
        if (!upload_.again(ProgressMarks::stored().key())) co_return;
    }
    upload_.end();
}

}  // namespace game
