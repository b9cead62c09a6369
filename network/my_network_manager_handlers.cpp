// What the session manager does with each message the host sends (my_network_manager.h).
// Field k is the k-th payload field; the wire format has checked every field's form already.

#include "actors/hero/follow.h"
#include "actors/level/box.h"
#include "engine/render/text_renderer.h"
#include "network/game_manager.h"
#include "network/my_network_manager.h"
#include "network/server.h"
#include "network/shooter_canvas_manager.h"
#include "network/wire_format.h"

#include <utility>

namespace game {
namespace {

// Text, because it goes straight onto the health labels, both when a hero enters the match and
// when endMatch resets them.
constexpr const char* kFullHealth = "100";

ShooterCanvasManager* canvas() { return ShooterCanvasManager::instance.get(); }
GameManager* gameManager() { return GameManager::instance.get(); }

// A field that does not parse counts as 0. A negative number wraps to a huge size_t, so "-1" fails
// the >= size() tests in checkHero instead of reading before the first element.
size_t indexOf(const std::string& field) { return static_cast<size_t>(parseInteger(field).value_or(0)); }

}  // namespace

// Uses find rather than operator[], so an unknown id adds no empty entry to networkPlayers.
// Callers treat null as a message to ignore.
PlayerManager* MyNetworkManager::liveHero(const std::string& id) const {
    auto it = networkPlayers.find(id);
    return it == networkPlayers.end() ? nullptr : it->second.get();
}

std::string MyNetworkManager::OnPrintPongMsg(const Fields&) {
    engine::Log::info("receive pong");
    serverFound = true;
    // A raised serverAlreadyStarted makes this pong send the join; lowering it afterwards keeps
    // the next pong from sending a second one.
    if (serverAlreadyStarted) {
        EmitJoinGame();
        serverAlreadyStarted = false;
    }
    if (canvas()) engine::setText(canvas()->txtSearchServerStatus, "------- server is running -------");
    return "";
}

// Returns an empty string when the message can be acted on, otherwise the reason it cannot. It
// must pass before makeHero, which indexes spawnPoints without a test. With two templates, avatar
// "1" passes the range test and "2" is refused.
std::string MyNetworkManager::checkHero(const std::vector<engine::Prefab>& templates, const Fields& f) const {
    size_t avatar = indexOf(f[3]), spawnPoint = indexOf(f[4]);
    if (avatar >= templates.size() || !engine::Templates::has(templates[avatar].name))
        return "no hero template for avatar " + f[3];
    if (spawnPoint >= spawnPoints.size() || !spawnPoints[spawnPoint]) return "no spawn point " + f[4];
    return "";
}

// Expects fields that checkHero accepted. Null means no hero was registered, which the callers
// turn into their error text.
PlayerManager* MyNetworkManager::makeHero(const engine::Prefab& hero, const Fields& f, bool local) {
    engine::Vec3 at = spawnPoints[indexOf(f[4])]->transform().position();
    engine::GameObject* copy = scene().instantiate(hero.name, at);
    PlayerManager* player = copy ? copy->getComponent<PlayerManager>() : nullptr;
    if (!player) {
        // A copy without a PlayerManager would stay in the scene with no entry in networkPlayers
        // to remove it by.
        if (copy) copy->destroy();
        return nullptr;
    }
    player->id = f[1];
    player->isOnline = true;
    player->isLocalPlayer = local;
    copy->setName(f[1]);
    networkPlayers[f[1]] = player;
    return player;
}

void MyNetworkManager::addNameLabel(const std::string& name, engine::GameObject& hero) {
    if (!engine::Templates::has(txtPlayerNamePref.name)) return;
    engine::GameObject* label = scene().instantiate(txtPlayerNamePref.name, {0, 0, -0.1f});
    if (!label) return;
    label->setName(name);
    if (showName)
        showName(*label, name);
    else if (auto* text = label->getComponentInChildren<engine::TextRenderer>())
        text->setText(name);
    if (auto* follow = label->getComponent<Follow>()) follow->SetTarget(hero);
    nameLabels.push_back(label);
}

void MyNetworkManager::destroyNameLabels() {
    // Clearing the list at the end leaves a second call nothing to do, as when a game over is
    // followed by a disconnect.
    for (auto& label : nameLabels)
        if (label) label->destroy();
    nameLabels.clear();
}

// Field 1 is the id, 2 the shown name, 3 the avatar and 4 the spawn point. A returned text is the
// reason the message failed; empty means it was handled.
std::string MyNetworkManager::OnJoinSuccess(const Fields& f) {
    if (std::string problem = checkHero(localPlayersPrefabs, f); !problem.empty()) return problem;
    engine::Log::info("\n joining ...\n");
    engine::Log::info("Login successful, joining game");
    // A repeated join leaves the existing hero as it is. The field checks come first, so a bad
    // repeat is still reported.
    if (myPlayer) return "";
    size_t avatar = indexOf(f[3]);
    PlayerManager* hero = makeHero(localPlayersPrefabs[avatar], f, true);
    if (!hero) return "the hero template has no PlayerManager";
    // Later handlers compare against myPlayer to tell the local hero from the remote one.
    myPlayer = &hero->gameObject();
    if (camera2DFollow) camera2DFollow->SetTarget(*myPlayer);
    if (ShooterCanvasManager* c = canvas()) {
        c->ShowFace(c->localPlayerImg, static_cast<int>(avatar));
        engine::setText(c->txtLocalPlayerName, f[2]);
        engine::setText(c->txtLocalPlayerHealth, kFullHealth);
        c->OpenScreen(ShooterCanvasManager::kGameScreen);
    }
    addNameLabel(f[2], *myPlayer);
    engine::Log::info("player instantiated");
    engine::Log::info("player in game");
    // A match has no treasure box; a single-player level before it may have left it broken.
    box::BoxDestoryed = false;
    // Enemies are created here only while this phone hosts; otherwise they come as proxies through
    // OnSpawnNetworkEnemy.
    if (Server::instance && Server::instance->serverRunning && gameManager()) gameManager()->SpawnEnemies();
    return "";
}

std::string MyNetworkManager::OnSpawnPlayer(const Fields& f) {
    if (std::string problem = checkHero(networkPlayerPrefabs, f); !problem.empty()) return problem;
    engine::Log::info("\n spawning network player ...\n");
    // A hero already registered under this id is kept, so a repeated spawn message makes no
    // double.
    if (liveHero(f[1])) return "";
    engine::Log::info("creating a new player");
    size_t avatar = indexOf(f[3]);
    PlayerManager* hero = makeHero(networkPlayerPrefabs[avatar], f, false);
    if (!hero) return "the hero template has no PlayerManager";
    if (ShooterCanvasManager* c = canvas()) {
        c->ShowFace(c->networkPlayerImg, static_cast<int>(avatar));
        engine::setText(c->txtNetworkPlayerName, f[2]);
        engine::setText(c->txtNetworkPlayerHealth, kFullHealth);
    }
    addNameLabel(f[2], hero->gameObject());
    if (enemy) enemy->setActive(true);
    engine::Log::info("enemy in game");
    return "";
}

std::string MyNetworkManager::OnSpawnNetworkEnemy(const Fields& f) {
    // Unlike indexOf, an unreadable avatar becomes -1 here rather than 0, so it is not mistaken
    // for avatar 0.
    int avatar = parseInteger(f[3]).value_or(-1);
    if (!gameManager() || !gameManager()->hasProxyTemplate(avatar)) return "no enemy template for avatar " + f[3];
    engine::Log::info("spawning network enemy");
    gameManager()->SpawnNetworkEnemies(f[1], f[2], avatar);
    return "";
}

// Moves whichever hero has the id, but UpdateRotation ignores the local hero. An id with no hero
// is dropped without an error.
std::string MyNetworkManager::OnUpdatePosAndRot(const Fields& f) {
    if (PlayerManager* hero = liveHero(f[1])) {
        hero->UpdatePosition(*parsePosition(f[2]));
        hero->UpdateRotation(*parseRotation(f[3]));
    }
    return "";
}

std::string MyNetworkManager::OnUpdatePlayerAnimator(const Fields& f) {
    if (PlayerManager* hero = liveHero(f[1])) hero->UpdateAnimator(f[2]);
    return "";
}

std::string MyNetworkManager::OnUpdateJump(const Fields& f) {
    if (PlayerManager* hero = liveHero(f[1])) hero->UpdateJump();
    return "";
}

std::string MyNetworkManager::OnUpdatePlayerDamage(const Fields& f) {
    PlayerManager* hero = liveHero(f[1]);
    if (!hero) return "";
    if (ShooterCanvasManager* c = canvas())
        engine::setText(&hero->gameObject() == myPlayer.get() ? c->txtLocalPlayerHealth : c->txtNetworkPlayerHealth,
                        f[2]);
    hero->UpdateAnimator("OnDamage");
    return "";
}

std::string MyNetworkManager::OnGameOver(const Fields& f) {
    // Raised before the lookup, so the flag is set even when the id matches no hero.
    isGameOver = true;
    PlayerManager* hero = liveHero(f[1]);
    if (!hero) return "";
    // Field 1 names the loser. The comparison has to come before endMatch, which resets myPlayer
    // and destroys the heroes.
    if (&hero->gameObject() == myPlayer.get()) {
        if (gameManager()) gameManager()->ResetEnemies();
        EndMatchLost();
    } else {
        if (gameManager()) gameManager()->ResetNetworkEnemies();
        EndMatchWon();
    }
    destroyNameLabels();
    return "";
}

std::string MyNetworkManager::OnUserDisconnected(const Fields& f) {
    engine::Log::info("disconnect!");
    // A host that left answers no more: the next join finds or becomes a new host.
    if (*parseFlag(f[2])) isGameOver = true;
    clearServerFound();
    destroyNameLabels();
    EndMatchWon();
    return "";
}

void MyNetworkManager::EndMatchWon() { endMatch("YOU WIN!!!"); }
void MyNetworkManager::EndMatchLost() { endMatch("YOU LOSE!!!"); }

void MyNetworkManager::endMatch(const std::string& alert) {
    myPlayer.reset();
    // Emptying networkPlayers before the heroes are destroyed means a lookup during the loop finds
    // no hero that is going away, and the loop does not walk a map that could change under it.
    auto heroes = std::exchange(networkPlayers, {});
    for (auto& [id, hero] : heroes)
        if (hero) hero->gameObject().destroy();
    if (ShooterCanvasManager* c = canvas()) {
        engine::setText(c->txtLocalPlayerHealth, kFullHealth);
        engine::setText(c->txtNetworkPlayerHealth, kFullHealth);
        c->OpenScreen(ShooterCanvasManager::kLobbyScreen);
        c->ShowAlertDialog(alert);
    }
}

std::string MyNetworkManager::OnUpdateEnemyPosAndRot(const Fields& f) {
    engine::Log::info("receive enemy pos and rot");
    if (NetThin* proxy = gameManager() ? gameManager()->liveProxy(f[1]) : nullptr) {
        proxy->UpdatePosition(*parsePosition(f[2]));
        proxy->UpdateRotation(*parseRotation(f[3]));
    }
    return "";
}

std::string MyNetworkManager::OnUpdateEnemyAnimation(const Fields& f) {
    if (gameManager()) gameManager()->UpdateEnemyAnimator(f[1], f[2]);
    return "";
}

std::string MyNetworkManager::OnUpdateDeleteNetworkEnemy(const Fields& f) {
    if (NetThin* proxy = gameManager() ? gameManager()->liveProxy(f[1]) : nullptr) {
        // The entry goes with the object, so later messages for this id find no proxy.
        proxy->gameObject().destroy();
        gameManager()->networkEnemyDatabase.erase(f[1]);
    }
    return "";
}

std::string MyNetworkManager::OnUpdateEnemyDamage(const Fields& f) {
    NetThin* proxy = gameManager() ? gameManager()->liveProxy(f[1]) : nullptr;
    if (proxy && canvas()) canvas()->ShowEnemyStatus(proxy->gameObject().name(), *parseInteger(f[2]));
    return "";
}

// A hit on an enemy this phone owns: the energy is reckoned here and the outcome is sent out,
// either as a deletion or as the energy left.
std::string MyNetworkManager::OnUpdateNetworkEnemyDamage(const Fields& f) {
    LocalThin* enemyHit = gameManager() ? gameManager()->liveEnemy(f[1]) : nullptr;
    if (!enemyHit) return "";
    std::string id = f[1];
    // Copied now because the enemy is destroyed before its name is shown.
    std::string name = enemyHit->name;
    // Tested before subtracting, so this handler never stores an energy of 0 or below. If a hit
    // cost 10, energy 10 would leave 0 and delete the enemy, while 11 would leave 1 and keep it.
    if (enemyHit->currentEnergy - kNetworkHitEnergy <= 0) {
        EmitDeletNetworkEnemy(id);
        enemyHit->gameObject().destroy();
        gameManager()->enemyDatabase.erase(id);
        if (canvas()) canvas()->ShowEnemyStatus(name, 0);
        return "";
    }
    enemyHit->currentEnergy -= kNetworkHitEnergy;
    EmitEnemyDamage(id, enemyHit->currentEnergy);
    if (canvas()) canvas()->ShowEnemyStatus(name, enemyHit->currentEnergy);
    return "";
}

}  // namespace game
