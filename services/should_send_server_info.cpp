#include "services/should_send_server_info.h"

#include "engine/platform/settings.h"
#include "services/add_coin.h"
#include "services/pending_upload.h"
#include "services/upload_retry.h"

namespace game {

// A retry whose component is not in the scene is passed over; its marker stays for next time.
void shouldSendServerInfo::onStart() {
    bool signedIn = !engine::Settings::getString("email", "").empty();
    engine::Scene& here = scene();
    // The stored total as it is: the level selected since then has nothing to do with it.
    if (services::isPending(services::kScoreMarker) && signedIn)
        if (auto* score = here.findFirst<services::StoredScoreUpload>()) score->UploadStoredTotal();
    if (services::isPending(services::kFreeCoinMarker))
        if (auto* coins = here.findFirst<AddCoin>()) coins->addCoinWithAds();
    if (services::isPending(services::kProgressMarker) && signedIn)
        if (auto* progress = here.findFirst<services::StoredProgressUpload>()) progress->sendSaveGame();
}

}  // namespace game
