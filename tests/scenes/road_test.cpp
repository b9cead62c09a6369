// The player's road through the game, headless from its first scene: the logo, the menu,
// single mode, the Grave five-wave level through "Loading", the pause menu's way back to the
// menu, and a second level played with the second hero. The log console comes along.
#include "actors/hero/select_character.h"
#include "actors/hero/single_player.h"
#include "engine/core/engine.h"
#include "engine/platform/settings.h"
#include "engine/ui/scroll_list.h"
#include "frontend/log_console.h"
#include "frontend/logo_scene.h"
#include "services/admob_manager.h"
#include "tests/support/headless.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

class Road : public ::testing::Test {
protected:
    void SetUp() override {
        support::resetEngine();
        game::selectCharacter::brumkelselected = false;
        RunConfig config;
        config.settings = {{"savegsingle", "2"}};  // the Grave five-wave level is open
        run = support::startHeadless("", {}, config);  // no scene named: the game's first
    }
    void TearDown() override {
        if (run) run->finish();
        support::resetEngine();
    }
    void next(const std::string& command) {
        ASSERT_TRUE(run->queueScript(std::to_string(run->frame() + 1) + " " + command)) << run->error();
        frames(1);
    }
    void frames(long n) { ASSERT_EQ(run->step(n), n) << run->error(); }
    // Runs frames until `scene` is the active one (a test failure after `limit` frames).
    void until(const std::string& scene, long limit = 600) {
        for (long i = 0; i < limit && SceneManager::activeName() != scene; ++i) frames(1);
        ASSERT_EQ(SceneManager::activeName(), scene);
    }
    // The managers of rewarded video: the one Instance names belongs to the scene in play.
    static void expectAdsOfThisScene() {
        game::AdmobManager* ads = game::AdmobManager::Instance();
        ASSERT_NE(ads, nullptr) << SceneManager::activeName();
        EXPECT_EQ(&ads->scene(), SceneManager::active()) << SceneManager::activeName();
    }
    static std::vector<std::string> scenesTraced() {
        std::vector<std::string> names;
        for (auto& e : support::tracedEvents("scene")) names.push_back(e.value("name", ""));
        return names;
    }

    std::unique_ptr<HeadlessRun> run;
};

TEST_F(Road, FromTheLogoThroughTheMenuToALevelAndBackToAnotherWithTheSecondHero) {
    ASSERT_EQ(SceneManager::activeName(), "Logo");
    until("Menu");
    EXPECT_NEAR(Time::time(), game::logoscene::kMenuDelaySeconds, 2.0 / 60);
    // The logo's writes: market and ip cleared, the package, the progress it found, the uid.
    for (const char* key : {"market", "ip", "pkname", "savegmultioff", "savegmultion", "uid"})
        EXPECT_FALSE(support::settingWrites(key).empty()) << key;
    EXPECT_EQ(Settings::getInt("savegsingle", 0), 2);

    frames(2);
    expectAdsOfThisScene();
    next("press closeStoryPanel");
    next("press OpenChoosingFloorPanelWithSingleModeButton");
    next("press GotoGraveOnefloorFiveWaveScene");
    EXPECT_EQ(support::settingWrites("SelectedLevel"), (std::vector<nlohmann::json>{"", "GraveOnefloorFiveWavesSingle"}));
    until("GamePlay");
    frames(2);
    EXPECT_FALSE(game::selectCharacter::PlayerSelected);
    expectAdsOfThisScene();
    next("press SelectBrumkel");
    frames(30);
    EXPECT_TRUE(game::selectCharacter::brumkelselected);

    // The pause menu's menu button leads back.
    next("press Pause");
    next("press toMainMenu");
    until("Menu", 5);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    frames(2);
    expectAdsOfThisScene();
    next("press OpenChoosingFloorPanelWithSingleModeButton");
    next("press GotoSpringOnefloorFivewavesScene");
    until("GamePlay");
    frames(2);
    EXPECT_FALSE(game::selectCharacter::PlayerSelected);  // the last level's pick does not count here
    expectAdsOfThisScene();
    next("press SelectPesadaiee");
    frames(30);
    EXPECT_TRUE(game::selectCharacter::PlayerSelected);
    EXPECT_FALSE(game::selectCharacter::brumkelselected);
    ASSERT_NE(game::SinglePlayer::Instance(), nullptr);
    EXPECT_EQ(game::SinglePlayer::Instance()->gameObject().name(), "ZaravUvaze");

    EXPECT_EQ(scenesTraced(),
              (std::vector<std::string>{"Logo", "Menu", "Loading", "GamePlay", "Menu", "Loading", "GamePlay"}));
    EXPECT_EQ(support::settingWrites("SelectedLevel"),
              (std::vector<nlohmann::json>{"", "GraveOnefloorFiveWavesSingle", "", "SpringOnefloorFiveWavesSingle"}));

    // The console started in the logo is still here, has heard the whole road, and opens on F12.
    auto consoles = SceneManager::active()->findAll<game::LogConsole>();
    ASSERT_EQ(consoles.size(), 1u);
    EXPECT_FALSE(consoles[0]->showConsole);
    Log::warning("heard in the level");
    ASSERT_GT(consoles[0]->entryCount(), 0u);
    EXPECT_EQ(consoles[0]->entries().back().message, "heard in the level");
    next("key F12");
    frames(1);
    EXPECT_TRUE(consoles[0]->showConsole);
    EXPECT_GT(SceneManager::active()->findIncludingInactive("ConsoleList")->getComponent<ScrollList>()->rowCount(), 0);
}

}  // namespace
