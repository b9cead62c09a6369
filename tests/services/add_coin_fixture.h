/*
 * Builds a "Shop" scene around the free-coin component and points the web service address at a
 * local double, so a test can script the answer, call the component and inspect the request, the
 * stored balance and the texts shown. SetUp fills the store and registers the scenes, but nothing
 * is built until open(), so a test can still change answers, settings or `withAds` first. Answers
 * arrive from a worker thread, so tests wait with until() or settled() before checking results.
 * The trace supplies the history of each text, not just its last state.
 */
#pragma once
// A small scene with the free-coin component (and, if asked, the advertising manager), a local
// stand-in for the game's web service, and a known player in the settings store.

#include "engine/core/engine.h"
#include "engine/platform/ads.h"
#include "engine/platform/settings.h"
#include "engine/platform/web.h"
#include "engine/ui/text.h"
#include "services/add_coin.h"
#include "services/admob_manager.h"
#include "tests/support/frame_runner.h"
#include "tests/support/headless.h"
#include "tests/support/log_capture.h"
#include "tests/support/web_double.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace coinshop {

// Used both to script answers and to pick out recorded requests, so the two cannot drift apart.
inline const std::string kFreeCoinPath = "/zup/zupfiles/addfreecoin.php";

class CoinShopTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Everything is reset before anything is set, so no value from an earlier test remains and
        // the resets cannot wipe the values below.
        support::resetEngine();
        engine::Settings::reset();
        engine::Ads::reset();
        engine::Ads::configure(adsConfig());
        engine::Trace::collect(true);
        engine::WebServices::set(service.baseUrl(), "", "");
        // The default answer differs from the stored balance of 40, so a granted request is
        // visible as a change from 40 to 65.
        service.answer(kFreeCoinPath, 200, "65");
        engine::Settings::setString("pkname", "org.wavegame.game");
        engine::Settings::setString("uid", "device-7");
        engine::Settings::setString("email", "player@example.com");
        engine::Settings::setInt("cnAmnt", 40);
        // The builder captures `this`, so "Shop" may only be loaded while this fixture is alive.
        engine::SceneManager::registerScene("Shop", [this](engine::Scene& scene) { build(scene); });
        engine::SceneManager::registerScene("Elsewhere", [](engine::Scene&) {});
    }
    void TearDown() override {
        // Requests are stopped first, before the engine, the store and the service address they
        // depend on are reset.
        engine::WebRequests::shutdown();
        support::resetEngine();
        engine::Ads::reset();
        engine::Settings::reset();
        engine::WebServices::set("", "", "");
    }

    static engine::AdsConfig adsConfig() {
        engine::AdsConfig c;
        c.rewardedUnit = "reward-unit";
        c.bannerUnit = "banner-unit";
        c.testDevice = "test-device";
        c.loadSeconds = 0.5f;
        c.videoSeconds = 5.0f;
        c.rewardAmount = 7;
        c.rewardType = "coins";
        return c;
    }

    void build(engine::Scene& scene) {
        if (withAds) scene.create("AdmobManager").addComponent<game::AdmobManager>();
        auto& coins = scene.create("AddCoin").addComponent<game::AddCoin>();
        coins.coinTxt = &scene.create("coinTxt").addComponent<engine::Text>();
        coins.addcoinmsgtxt = &scene.create("addcoinmsgtxt").addComponent<engine::Text>();
        engine::GameObject& effect = scene.create("coinsf");
        // Starts hidden, so that finding it active later means the component switched it on.
        effect.setActive(false);
        coins.coinsf = &effect;
    }

    void open() {
        engine::SceneManager::load("Shop");
        frames(1);
    }
    void frames(int n) { runner.frames(n); }
    void seconds(double s) { runner.forSeconds(s); }
    // Pumps frames until `done` holds, for work on the web worker's thread; bounded in real time.
    bool until(const std::function<bool()>& done) { return runner.until(done); }
    // Until every request sent has been answered and handed back.
    bool settled() {
        // Gives false if the waiting time runs out, so callers wrap it in ASSERT_TRUE.
        return until([] { return engine::WebRequests::pending() == 0; });
    }

    // Needs a scene with an AddCoin in it, as "Shop" has; in "Elsewhere" there is none to
    // dereference.
    static game::AddCoin& coins() { return *engine::SceneManager::active()->findFirst<game::AddCoin>(); }
    static engine::GameObject& object(const char* name) {
        return *engine::SceneManager::active()->findIncludingInactive(name);
    }
    static std::string text(const char* name) { return object(name).getComponent<engine::Text>()->text(); }
    std::vector<testsupport::RecordedRequest> requests() const { return service.requestsTo(kFreeCoinPath); }
    // Lists the texts in the order they were traced. open() does not clear the trace, so a test
    // that opens the scene repeatedly gets the texts of all its scenes.
    static std::vector<std::string> textsShownOn(const std::string& name) {
        std::vector<std::string> texts;
        for (const auto& e : support::tracedEvents("text"))
            if (e.value("object", "") == name) texts.push_back(e.value("text", ""));
        return texts;
    }

    // Read while the scene is built, so it must be set before open().
    bool withAds = false;
    testsupport::FrameRunner runner;  // runs whichever scene is loaded
    testsupport::WebDouble service;
    testsupport::LogCapture log;
};

}  // namespace coinshop
