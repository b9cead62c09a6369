#pragma once
// The match's enemy bookkeeping: the enemies this phone owns (only the host's table has a use)
// and the proxies of the host's enemies, both by enemy id. It spawns the host's enemy from the
// pool and the proxies from their templates, and removes them when a match ends.

#include "engine/core/engine.h"
#include "network/lan_host.h"
#include "network/local_thin.h"
#include "network/net_thin.h"

#include <map>
#include <string>
#include <vector>

namespace game {

class GameManager : public engine::Component {
public:
    static inline engine::Handle<GameManager> instance;

    std::map<std::string, engine::Handle<LocalThin>> enemyDatabase;
    std::map<std::string, engine::Handle<NetThin>> networkEnemyDatabase;
    std::vector<engine::Prefab> networkEnemiesPref;  // a proxy per enemy avatar
    engine::Handle<engine::GameObject> minXPoint, maxXPoint;
    // The enemies the canvas checks for its status bar: empty until SpawnEnemies lists the Thin it
    // switches on, so a phone that does not host lists none.
    std::vector<engine::Handle<engine::GameObject>> enemyes;

    // A pooled "Thin" switched on where it stands, with a new id and avatar 0 in enemyDatabase,
    // and listed in enemyes.
    void SpawnEnemies();
    // A proxy of the host's enemy; an id already known changes nothing. False when no template
    // serves the avatar.
    bool SpawnNetworkEnemies(const std::string& id, const std::string& name, int avatar);
    bool hasProxyTemplate(int avatar) const;
    void ResetEnemies();
    void ResetNetworkEnemies();
    void UpdateEnemyAnimator(const std::string& id, const std::string& animation);
    std::string generateID() const;

    // The live entries, for the host's joiners.
    std::vector<HostEnemy> ownEnemies() const;
    LocalThin* liveEnemy(const std::string& id) const;
    NetThin* liveProxy(const std::string& id) const;
    void forgetEnemy(const LocalThin& enemy);

    void onStart() override;
    void describe(nlohmann::json& probe) const override;
};

}  // namespace game
