#pragma once
// The real level scene run headless for the wave tests: the director of the level's world
// switched on, the hero picked by its button, waves cleared by script, and what the trace, the
// settings store and the web-service double saw.
#include "actors/hero/single_player.h"
#include "actors/level/score_manager.h"
#include "engine/platform/ads.h"
#include "engine/platform/settings.h"
#include "engine/platform/web.h"
#include "tests/support/game_scene_test.h"
#include "tests/support/headless.h"
#include "tests/support/web_double.h"
#include "tests/waves/director_arena.h"
#include "waves/wave_director.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace wavetests {

class GamePlayWaves : public support::GameSceneTest {
protected:
    void TearDown() override {
        if (run) run->finish();
        engine::WebServices::set("", "", "");
        GameSceneTest::TearDown();
    }

    // Starts "GamePlay" with `level` stored (none: the key is absent), the director object
    // switched on (none: as the level manager leaves it), and the hero picked by its button
    // unless `pick` is false.
    void startWith(const char* director, std::optional<std::string> level, engine::RunConfig config = {},
                   std::string script = "", bool pick = true) {
        config.webService = service.baseUrl();
        if (level) config.settingStrings.push_back({"SelectedLevel", *level});
        // After the first frame, in which the level manager switches the directors as the level asks.
        script = (director ? std::string("2 activate ") + director + "\n" : std::string()) +
                 (pick ? "3 press SelectBrumkel\n" : "") + script;
        run = support::startHeadless("GamePlay", script, config);
        ASSERT_TRUE(run->started());
    }
    // The same for a level of the director's own world.
    void start(const std::string& level, engine::RunConfig config = {}, std::string script = "") {
        const char* director = level.rfind("Winter", 0) == 0  ? "WMWinterOnefloorObj"
                               : level.rfind("Grave", 0) == 0 ? "WMGraveOnefloorObj"
                                                               : "WMSpringOneFloorObj";
        startWith(director, level, std::move(config), std::move(script));
    }
    // Script lines that beat every enemy and boss in that frame.
    static std::string clearAt(long frame) {
        std::string lines;
        for (const std::string& tag : fightingTags()) lines += std::to_string(frame) + " deactivate-tag " + tag + "\n";
        return lines;
    }
    static std::string clearEvery(long first, long every, int times) {
        std::string lines;
        for (int i = 0; i < times; ++i) lines += clearAt(first + i * every);
        return lines;
    }
    static std::vector<std::string> texts(const std::string& object) {
        std::vector<std::string> shown;
        for (auto& event : support::tracedEvents("text"))
            if (event.value("object", "") == object) shown.push_back(event.value("text", ""));
        return shown;
    }
    // Game time of the first activation of the named object; -1 when it never came.
    static double firstActivation(const std::string& name) {
        for (auto& event : support::tracedEvents("activate"))
            if (event.value("name", "") == name) return event.value("t", 0.0);
        return -1;
    }
    static size_t posts(const std::string& path) {
        size_t count = 0;
        for (auto& event : support::tracedEvents("http")) count += event.value("path", "") == path;
        return count;
    }
    // The director in play.
    game::waves::WaveDirector* director() { return scene().findFirst<game::waves::WaveDirector>(); }
    game::waves::WaveFlags* flags() { return director(); }
    int waveCounter() {
        game::waves::WaveDirector* d = director();
        return d ? d->waveCounter : -1;
    }
    // Once the level's first wave is out: beats the running wave and puts the director at wave k
    // through its plain step fields, as if the waves before had been played; k spawns in the
    // next frame.
    void jumpToWave(int k) {
        for (int i = 0; i < 300 && waveCounter() < 1; ++i) frames(1);
        ASSERT_GE(waveCounter(), 1) << "the level has begun";
        for (const std::string& tag : fightingTags())
            for (engine::GameObject* o : scene().findAllWithTag(tag)) o->setActive(false);
        game::waves::WaveDirector& d = *director();
        for (int i = 1; i <= game::waves::WaveFlags::kMaxWaves; ++i) d.waveStep(i) = false;
        d.waveStep(k) = true;
        d.spawnPending = true;
        d.waveCounter = k - 1;
        d.countdown = 2.0f;
    }
    // Runs until wave k is out (at most 300 frames).
    bool awaitWave(int k) {
        for (int i = 0; i < 300 && waveCounter() < k; ++i) frames(1);
        return waveCounter() == k;
    }
    // With a five-wave level started by clearEvery(60, 130, 5) and its first 30 frames run:
    // scores 3 points, plays the level out, waits for the uploads' answers and shows the win
    // display's 3.5 s.
    void scoreAndPlayOutFiveWaves() {
        game::ScoreManager::Instance()->emtiazplayerhitsPro();
        frames(730);
        support::stepUntilAnswered(*run);
        frames(300);
    }
    // Beats every enemy and boss in the next frame.
    void clearNow() { ASSERT_TRUE(run->queueScript(clearAt(run->frame() + 1))) << run->error(); }
    bool active(const std::string& name) {
        engine::GameObject* o = scene().findIncludingInactive(name);
        return o && o->activeInHierarchy();
    }

    testsupport::WebDouble service;
};

}  // namespace wavetests
