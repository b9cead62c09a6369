#include "tests/waves/director_arena.h"

#include "actors/hero/select_character.h"
#include "actors/level/object_pooler.h"
#include "actors/level/save_load_game.h"
#include "actors/level/score_manager.h"
#include "engine/platform/settings.h"
#include "scenes/prefabs/effects_bat_cloud.h"
#include "tests/support/headless.h"

#include <cmath>

namespace wavetests {
namespace {

struct Point {
    const char* name;
    engine::Vec3 at;
};
// No two points share both x and y, so a traced position names one point. Keep it so when adding
// one, since z is not compared.
constexpr Point kPoints[] = {
    {"R1", {10, 0, 0}},   {"R2", {20, 0, 0}},  {"L1", {-10, 0, 0}},    {"L2", {-20, 0, 0}},
    {"B1", {-5, 1, 0}},   {"B2", {5, 1, 0}},   {"batpos1", {0, 8, 0}}, {"batpos2", {-15, 8, 0}},
    {"batpos3", {15, 8, 0}},
};

const char* const kPooled[] = {"Thin", "Fat", "Dog", "MuzziYellow", "MuzziGreen", "MuzziHell", "lifebottle",
                               "BatCloudFx"};
const char* const kStandIns[] = {"Thin", "Fat", "Dog", "MuzziYellow", "MuzziGreen", "MuzziHell", "lifebottle",
                                 "BossA", "BossB", "BossC"};

std::string spotAt(const nlohmann::json& event) {
    const float x = event.value("x", 0.0f), y = event.value("y", 0.0f);
    for (const Point& p : kPoints)
        if (std::abs(p.at.x - x) < 1e-3f && std::abs(p.at.y - y) < 1e-3f) return p.name;
    return "?";
}

}  // namespace

// Bottles are left out on purpose: beating everything leaves them lying, and they do not count as
// active enemies.
const std::vector<std::string>& fightingTags() {
    static const std::vector<std::string> tags = {"Thin",      "Fat",   "Dog",   "MuzziYellow", "MuzziGreen",
                                                  "MuzziHell", "BossA", "BossB", "BossC"};
    return tags;
}

// The hero pick and the pause flag are static and would carry over from one test to the next.
// Table-driven tests also call TearDown and SetUp themselves, to give each row a fresh engine.
void DirectorArena::SetUp() {
    support::resetEngine();
    engine::Trace::collect(true);
    engine::Trace::clearCollected();
    engine::Settings::reset();
    PauseStandIn::paused = false;
    game::selectCharacter::PlayerSelected = false;
}

void DirectorArena::TearDown() {
    engine::SceneManager::resetAll();
    engine::Templates::clear();
    engine::Settings::reset();
    engine::Time::reset();
    engine::Trace::close();
}

void DirectorArena::openArena(const ArenaOptions& options,
                              const std::function<void(engine::Scene&)>& addDirector) {
    // Inert stand-ins: an object with the kind's tag is all a wave counts and places.
    for (const char* tag : kStandIns)
        if (!options.missingKinds.count(tag)) engine::Templates::define(tag, tag, [](engine::GameObject&) {});
    scenes::prefabs::registerBatCloudFx();

    // The builder is stored with the scene, so it captures the options and the callback by value
    // rather than by reference.
    engine::SceneManager::registerScene("Arena", [options, addDirector](engine::Scene& scene) {
        auto& pool = scene.create("ObjectPooler").addComponent<game::ObjectPooler>();
        // A kind listed as missing has no template and is passed over here, so the pool has no
        // entry for it.
        for (const char* tag : kPooled)
            if (engine::Templates::has(tag)) pool.itemsToPool.push_back({2, engine::Prefab{tag}, true});
        if (options.pooledBosses)
            for (const char* tag : {"BossA", "BossB", "BossC"})
                if (engine::Templates::has(tag)) pool.itemsToPool.push_back({1, engine::Prefab{tag}, true});
        for (const Point& p : kPoints) scene.create(p.name).transform().setPosition(p.at);
        scene.create("WaveText").addComponent<engine::Text>().setText("wave");
        scene.create("currentlevelwavestxt").addComponent<engine::Text>().setText("?");
        // Only the theme music object starts active; the others start hidden, so a test can see
        // when one is switched on.
        for (const char* name : {"themeSt", "bossSt", "clapping", "finalmusic", "admobObj", "allskyrocket", "YouWin"})
            scene.create(name).setActive(std::string(name) == "themeSt");
        if (options.pauseStandIn) scene.create("pausebtn").addComponent<PauseStandIn>();
        if (options.scoreKeeper) {
            scene.create("ScoreManager").addComponent<game::ScoreManager>();
            scene.create("SaveLoadgame").addComponent<game::SaveLoadgame>();
        }
        // The director comes last because its wiring looks up the points, texts and music objects
        // by name and needs them to exist.
        addDirector(scene);
    });
    engine::SceneManager::load("Arena");
    scene_ = engine::SceneManager::active();
}

void DirectorArena::frames(int count) {
    for (int i = 0; i < count; ++i) engine::SceneManager::runFrame(kFrame);
}

void DirectorArena::runSeconds(double seconds) {
    // The end is set in game time, while the limit counts frames: 5 s gives about 300 frames plus
    // 10 spare. The tiny tolerance absorbs rounding in the summed frame times.
    const double end = engine::Time::time() + seconds;
    // Bounded: with time stopped no game time passes at all.
    const int limit = static_cast<int>(seconds / kFrame) + 10;
    for (int i = 0; i < limit && engine::Time::time() < end - 1e-6; ++i) frames(1);
    EXPECT_GE(engine::Time::time(), end - 1e-6) << "game time stood still";
}

bool DirectorArena::framesUntil(const std::function<bool()>& done, int limit) {
    // The condition is tested before each frame and once more after the last, so one that already
    // holds costs no frame.
    for (int i = 0; i < limit; ++i) {
        if (done()) return true;
        frames(1);
    }
    return done();
}

void DirectorArena::pickHero() { game::selectCharacter::PlayerSelected = true; }

void DirectorArena::beatEverything() {
    for (const std::string& tag : fightingTags())
        for (engine::GameObject* o : scene_->findAllWithTag(tag)) o->setActive(false);
}

std::vector<DirectorArena::Placed> DirectorArena::placedSince(size_t from) const {
    std::vector<Placed> placed;
    const auto& events = engine::Trace::collected();
    for (size_t i = from; i < events.size(); ++i) {
        const nlohmann::json& e = events[i];
        const std::string ev = e.value("ev", "");
        const std::string tag = e.value("tag", "");
        // Pooled objects are placed by activating them; a boss is a fresh copy.
        const bool boss = tag == "BossA" || tag == "BossB" || tag == "BossC";
        const bool pooled = tag != "BatCloudFx" && tag != "Untagged" && !boss;
        const bool atSpot = spotAt(e) != "?";
        // Both ways a boss can appear are accepted, but only at a known point. A Fat activated at
        // (10, 0) is reported as "Fat@R1"; away from all points it would still be listed, as
        // "Fat@?".
        if ((ev == "activate" && (pooled || (boss && atSpot))) || (ev == "create" && boss && atSpot))
            placed.push_back({e.value("f", 0L), tag + "@" + spotAt(e)});
    }
    return placed;
}

std::vector<std::string> DirectorArena::spawnsSince(size_t from) const {
    std::vector<std::string> spawns;
    for (Placed& p : placedSince(from)) spawns.push_back(std::move(p.what));
    return spawns;
}

engine::GameObject* DirectorArena::object(const std::string& name) const {
    return scene_->findIncludingInactive(name);
}

// A name that is not in the scene counts as inactive, whereas reading a text requires the object
// and its text component to exist.
bool DirectorArena::active(const std::string& name) const {
    engine::GameObject* o = object(name);
    return o && o->activeInHierarchy();
}

std::string DirectorArena::text(const std::string& name) const {
    return object(name)->getComponent<engine::Text>()->text();
}

int DirectorArena::activeEnemies() const {
    int count = 0;
    for (const std::string& tag : fightingTags()) count += scene_->countActiveWithTag(tag);
    return count;
}

}  // namespace wavetests
