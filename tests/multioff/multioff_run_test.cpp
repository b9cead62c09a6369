// A whole two-player ten-wave level, headless: the pick by its button, player one beats the
// first Thin with its sword keys, the script clears the rest, and the trace shows the labels,
// the Thin's death effect and return to the pool, the progress mark moving once the last wave is
// cleared, the win panel and the stopped game time.
#include "actors/enemies/multi_off_thin.h"
#include "tests/multioff/multioff_scene.h"
#include "twoplayer/multi_off_wm_spring_one_floor.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <set>
#include <string>
#include <vector>

using multiofftest::MultiOffScene;
using nlohmann::json;

namespace {

const char* const kFighters[] = {"Thin", "Fat", "Dog", "MuzziYellow", "MuzziGreen", "MuzziHell", "BossA"};

std::vector<std::string> labelsShown() {
    std::vector<std::string> labels;
    for (const json& event : support::tracedEvents("text"))
        if (event.value("object", "") == "WaveText" &&
            (labels.empty() || labels.back() != event.value("text", "")))
            labels.push_back(event.value("text", ""));
    return labels;
}

double firstTime(const std::string& ev, const std::string& name) {
    for (const json& event : support::tracedEvents(ev))
        if (event.value("name", "") == name) return event.value("t", 0.0);
    return -1;
}

double lastTime(const std::string& ev, const std::string& name) {
    double last = -1;
    for (const json& event : support::tracedEvents(ev))
        if (event.value("name", "") == name) last = event.value("t", 0.0);
    return last;
}

TEST_F(MultiOffScene, PlayerOneBeatsTheFirstThinAndTheTenWaveLevelIsWon) {
    engine::RunConfig config;
    config.settings = {{"savegsingle", "1"}};
    start("SpringOnefloorTenWavesMultiOff", "", true, config);
    auto* director = scene().findFirst<game::MultiOffWMSpringOneFloor>();
    ASSERT_NE(director, nullptr);

    // Wave 1: one Thin from the right. Player one walks up to it and strikes with F.
    game::MultiOffThin* thin = nullptr;
    for (int i = 0; i < 60 && !thin; ++i) {
        frames(1);
        thin = scene().findFirst<game::MultiOffThin>();
    }
    ASSERT_NE(thin, nullptr);
    next("hold D");
    for (int i = 0; i < 600 && thin->transform().position().x - x(heroOne()) > 1.2f; ++i) frames(1);
    next("release D");
    for (int strike = 0; strike < 20 && !thin->isDead; ++strike) {
        next("key F");
        frames(30);
    }
    ASSERT_TRUE(thin->isDead) << "health " << thin->health;
    EXPECT_LT(thin->health, 0);
    frames(180);  // its 2 s on the ground, the effect and the blink
    EXPECT_FALSE(thin->gameObject().activeSelf());
    const double effectAt = firstTime("activate", "EFthindeath");
    EXPECT_GT(effectAt, 0);
    EXPECT_NEAR(lastTime("deactivate", thin->gameObject().name()) - effectAt, 0.4, 0.05);  // the blink

    // The script beats everything else as it comes, until the win panel shows.
    engine::GameObject& youWin = object("YouWin");
    for (int i = 0; i < 200 && !youWin.activeSelf(); ++i) {
        for (const char* tag : kFighters) next(std::string("deactivate-tag ") + tag);
        frames(20);
    }
    ASSERT_TRUE(youWin.activeSelf());
    frames(5);

    std::vector<std::string> expected;
    const char* const digits[] = {"۱", "۲", "۳", "۴", "۵", "۶", "۷", "۸", "۹", "۱۰"};
    for (const char* digit : digits) expected.push_back(std::string("موج ") + digit);
    EXPECT_EQ(labelsShown(), expected);

    // The mark moves once the boss wave is beaten, not as the boss comes; the panel 2 s later.
    const auto marks = support::settingWrites("savegsingle");
    EXPECT_EQ(marks, (std::vector<json>{1, 2}));
    double markedAt = -1;
    for (const json& event : support::tracedEvents("setting"))
        if (event.value("key", "") == "savegsingle" && event.value("value", json()) == 2) markedAt = event.value("t", 0.0);
    const double bossAt = firstTime("activate", "BossA");
    const double wonAt = firstTime("activate", "YouWin");
    EXPECT_GT(bossAt, 0);  // from the pool
    EXPECT_GT(markedAt, bossAt);
    EXPECT_NEAR(wonAt - markedAt, 2.0, 0.05);
    // Game time stops in the frame of the win (the pause control lets it run again the next).
    bool stopped = false;
    for (const json& event : support::tracedEvents("timescale"))
        stopped = stopped || (event.value("value", -1.0) == 0.0 && std::fabs(event.value("t", 0.0) - wonAt) < 1e-3);
    EXPECT_TRUE(stopped);
    EXPECT_EQ(engine::Settings::getInt("savegmultioff", -1), -1);

    // The win panel's restart plays the two-player level again.
    next("press RestartGame");
    frames(2);
    EXPECT_EQ(engine::SceneManager::activeName(), "MultiOff");
    EXPECT_FALSE(object("YouWin").activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

}  // namespace
