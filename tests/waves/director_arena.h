#pragma once
// A small level for one wave director: a pool of inert stand-ins for every pooled kind, boss
// templates, spawn points far apart, the two texts, the music and level-end objects, and a
// stand-in for the pause button that puts the time scale back to 1 every frame.

#include "engine/core/engine.h"
#include "engine/ui/text.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace wavetests {

// Writes the time scale every frame the way the pause button does: 0 while paused, else 1.
class PauseStandIn : public engine::Component {
public:
    static inline bool paused = false;
    void onUpdate() override { engine::Time::setTimeScale(paused ? 0.0f : 1.0f); }
};

struct ArenaOptions {
    bool pauseStandIn = false;             // without it, the win routine's time stop holds
    std::set<std::string> missingKinds;    // pooled kinds with no template (fetches yield none)
    bool scoreKeeper = false;              // the score keeper and the progress upload of the level scene
    bool pooledBosses = false;             // the bosses pooled like the enemies, not copied from templates
};

// The enemy and boss tags that the programs count.
const std::vector<std::string>& fightingTags();

// Indexes of the collected trace events from `from` on that `match` accepts.
template <class Match>
std::vector<size_t> eventsSince(size_t from, Match match) {
    std::vector<size_t> found;
    const auto& events = engine::Trace::collected();
    for (size_t i = from; i < events.size(); ++i)
        if (match(events[i])) found.push_back(i);
    return found;
}
// Trace events by name, web posts by path, settings writes by key.
inline auto named(const std::string& ev) {
    return [ev](const nlohmann::json& e) { return e.value("ev", "") == ev; };
}
inline auto postTo(const std::string& path) {
    return [path](const nlohmann::json& e) { return e.value("ev", "") == "http" && e.value("path", "") == path; };
}
inline auto written(const std::string& key) {
    return [key](const nlohmann::json& e) { return e.value("ev", "") == "setting" && e.value("key", "") == key; };
}

// Wires a director's scene fields to the arena's objects.
template <class D>
void wireArenaDirector(D& d, engine::Scene& scene) {
    auto named = [&scene](const char* name) {
        return engine::Handle<engine::GameObject>(scene.findIncludingInactive(name));
    };
    d.spawnPosRightOne = named("R1");
    d.SpawnPosRightTwo = named("R2");
    d.spawnPosLeftOne = named("L1");
    d.SpawnPosLeftTwo = named("L2");
    d.bottlespawnPosOne = named("B1");
    d.bottlespawnPosTwo = named("B2");
    if constexpr (requires { d.batpos1; }) {
        d.batpos1 = named("batpos1");
        d.batpos2 = named("batpos2");
        d.batpos3 = named("batpos3");
        d.bossBpref = engine::Prefab{"BossB"};
    } else if constexpr (requires { d.bossCpref; }) {
        d.bossCpref = engine::Prefab{"BossC"};
    } else if constexpr (requires { d.bossApref; }) {
        d.bossApref = engine::Prefab{"BossA"};
    }
    const std::pair<engine::Handle<engine::GameObject>*, const char*> objects[] = {
        {&d.themeSt, "themeSt"},   {&d.bossSt, "bossSt"},      {&d.clapping, "clapping"},
        {&d.finalmusic, "finalmusic"}, {&d.admobObj, "admobObj"}, {&d.allskyrocket, "allskyrocket"},
        {&d.YouWin, "YouWin"}};
    for (auto [field, name] : objects) *field = named(name);
    d.WaveText = scene.findIncludingInactive("WaveText")->getComponent<engine::Text>();
    d.currentlevelwavestxt = scene.findIncludingInactive("currentlevelwavestxt")->getComponent<engine::Text>();
}

class DirectorArena : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override;
    void TearDown() override;

    // Builds and loads the arena with a director of class D; no frame has run yet.
    template <class D>
    D& load(ArenaOptions options = {}) {
        D* made = nullptr;
        openArena(options, [&made](engine::Scene& scene) {
            made = &scene.create("Director").addComponent<D>();
            wireArenaDirector(*made, scene);
        });
        return *made;
    }

    void frames(int count = 1);
    void runSeconds(double seconds);  // frames until that much game time has passed
    // Frames until `done` holds, at most `limit`; returns whether it held.
    bool framesUntil(const std::function<bool()>& done, int limit = 6000);

    void pickHero();
    // Deactivates every active enemy and boss, as if the player had beaten them all.
    void beatEverything();
    // Every enemy, boss and bottle placed since trace event `from`, in order, as "Tag@Spot"; a
    // pooled boss counts when it is activated at a spawn point.
    std::vector<std::string> spawnsSince(size_t from) const;
    // The same with the frame each one was placed in.
    struct Placed {
        long frame;
        std::string what;  // "Tag@Spot"
    };
    std::vector<Placed> placedSince(size_t from) const;
    size_t traceMark() const { return engine::Trace::collected().size(); }

    engine::GameObject* object(const std::string& name) const;
    bool active(const std::string& name) const;
    std::string text(const std::string& name) const;
    int activeEnemies() const;

    engine::Scene* scene_ = nullptr;

private:
    void openArena(const ArenaOptions& options, const std::function<void(engine::Scene&)>& addDirector);
};

}  // namespace wavetests
