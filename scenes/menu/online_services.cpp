// Fills the online panels' shells with their components, then adds the services without a
// screen: the country lookup, the connectivity probe and, beside a progress saver and a score
// keeper with no points on screen, the retry of the uploads that failed. The menu's free-coin
// component is there already, so all three retries can run at every menu start.
#include "actors/level/save_load_game.h"
#include "actors/level/score_manager.h"
#include "services/check_internet.h"
#include "services/geoip.h"
#include "services/should_send_server_info.h"
#include "scenes/menu/online_parts.h"

namespace scenes::menu {

void buildOnlineServices(MenuParts& parts) {
    buildBoard(parts);
    buildAccountForms(parts);
    engine::Scene& scene = parts.canvas->scene();
    scene.create("Geoip").addComponent<game::Geoip>();
    scene.create("checkInternet").addComponent<game::checkInternet>();
    scene.create("SaveLoadgame").addComponent<game::SaveLoadgame>();
    scene.create("ScoreManager").addComponent<game::ScoreManager>();
    scene.create("shouldSendServerInfo").addComponent<game::shouldSendServerInfo>();
    buildNotices(parts);  // last: its cover goes over everything
}

}  // namespace scenes::menu
