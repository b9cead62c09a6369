// The game program itself: a headless run of the level with a pick script, a trace and a
// screenshot, as a player would start it from the command line.
#include "tests/support/headless.h"

#include "app/game_setup.h"
#include "engine/core/engine.h"
#include "engine/runner/program.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

TEST(HeroProgram, APickScriptPutsTheChosenHeroOnTheGroundAndPhotographsIt) {
    support::resetEngine();
    app::registerGame();
    std::string folder = (fs::temp_directory_path() / "game-hero-XXXXXX").string();
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    const fs::path dir(folder);
    const fs::path script = fs::path(__FILE__).parent_path() / "gameplay_hero_pick.txt";
    std::ostringstream out, err;
    const int code = engine::runProgram({"--headless", "--scene", "GamePlay", "--frames", "130", "--script",
                                         script.string(), "--screenshot", "120:" + (dir / "hero.png").string(),
                                         "--trace", (dir / "trace.jsonl").string(), "--userdir", dir.string()},
                                        out, err);
    EXPECT_EQ(code, 0) << err.str();
    EXPECT_GT(fs::file_size(dir / "hero.png"), 1000u);

    std::ifstream trace(dir / "trace.jsonl");
    nlohmann::json probe;
    for (std::string line; std::getline(trace, line);) {
        auto event = nlohmann::json::parse(line);
        if (event.value("ev", "") == "probe") probe = event;
    }
    ASSERT_FALSE(probe.is_null());
    EXPECT_TRUE(probe["active"].get<bool>());
    EXPECT_EQ(probe["state"], "Standing");
    EXPECT_TRUE(probe["hero"]["grounded"].get<bool>());
    EXPECT_GT(probe["x"].get<float>(), 0.0f);  // about 5 units right of where it started
    EXPECT_NEAR(probe["y"].get<float>(), -2.335f, 0.01f);
    support::resetEngine();
    fs::remove_all(dir);
}

}  // namespace
