// The logo scene's start-up: the keys it clears and fills on a first and a later start, the
// "uid" from the secure identifier's digest or the device identifier, the silent logo video,
// and the menu opening 4.5 s of game time after the start.
#include "engine/platform/app_info.h"
#include "engine/platform/device.h"
#include "engine/platform/settings.h"
#include "engine/platform/video_player.h"
#include "frontend/logo_scene.h"
#include "tests/support/headless.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"
#include "tests/support/trace_capture.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

using namespace engine;
using game::logoscene;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Sixteen bytes as two lower-case digits each. The length check also keeps out the empty string,
// which the search alone would accept.
bool isLowerHex32(const std::string& s) {
    return s.size() == 32 && s.find_first_not_of("0123456789abcdef") == std::string::npos;
}

// Every start runs the real component on a small stand-alone scene, with the settings kept in a
// temporary folder that restart() opens again.
class LogoTest : public ::testing::Test {
protected:
    void SetUp() override {
        support::resetEngine();
        Trace::collect(true);  // the reset closed it
        Device::reset();
        Settings::open(folder.path());
        // The hook is static and outlives the scene, so it is cleared before and after each test;
        // a function left in it would decide the next test's "uid".
        logoscene::androidSecureId = nullptr;
        SceneManager::registerScene("Logo", [](Scene& scene) {
            GameObject& logo = scene.create("logo");
            logo.addComponent<VideoPlayer>().setClip("logo", 4.0f);
            logo.addComponent<logoscene>();
        });
        SceneManager::registerScene("Menu", [](Scene&) {});
    }
    void TearDown() override {
        logoscene::androidSecureId = nullptr;
        support::resetEngine();
        Settings::reset();
        Device::reset();
    }
    // Loads the logo and runs its first frame.
    void start() {
        SceneManager::load("Logo");
        SceneManager::runFrame(kFrame);
    }
    // The game starting again on the same data folder.
    void restart() {
        // Saving comes first, because the reopened settings can give back only what reached the
        // folder. Resetting the device as well means a "uid" that returns was not just held in
        // memory.
        Settings::save();
        SceneManager::shutdown();
        Device::reset();
        Settings::open(folder.path());
        start();
    }
    static VideoPlayer& video() { return *SceneManager::active()->find("logo")->getComponent<VideoPlayer>(); }

    // Declared first and so destroyed last, after the two captures.
    testsupport::TempDir folder;
    testsupport::TraceCapture trace;
    testsupport::LogCapture log;
};

TEST_F(LogoTest, EveryStartClearsMarketAndIpStoresThePackageAndFillsOnlyUnsetProgress) {
    struct Case {
        const char* what;
        // An empty optional leaves the key unstored, which the cases keep apart from a stored 0.
        std::optional<int> single, multiOff, multiOnline;  // stored before the start
        int wantSingle, wantMultiOff, wantMultiOnline;
    };
    // Each mode has its own starting value, 1, 101 or 201, put in when the key is missing or 0.
    // The last row shows that the modes are judged separately and that -1 counts as progress.
    const Case cases[] = {
        {"new install", {}, {}, {}, 1, 101, 201},
        {"only single played", 5, {}, {}, 5, 101, 201},
        {"zeros count as unset", 0, 0, 0, 1, 101, 201},
        {"every mode played", 12, 110, 230, 12, 110, 230},
        {"a value other than 0 stays", -1, 150, 0, -1, 150, 201},
    };
    for (const Case& c : cases) {
        // Removes what the previous case's start stored, which would otherwise count as progress.
        Settings::clear();
        Settings::setString("market", "bazaar");
        Settings::setString("ip", "ir");
        if (c.single) Settings::setInt("savegsingle", *c.single);
        if (c.multiOff) Settings::setInt("savegmultioff", *c.multiOff);
        if (c.multiOnline) Settings::setInt("savegmultion", *c.multiOnline);
        start();
        // The "?" default tells an emptied key from a removed one: a removed key would read "?".
        EXPECT_EQ(Settings::getString("market", "?"), "") << c.what;
        EXPECT_EQ(Settings::getString("ip", "?"), "") << c.what;
        EXPECT_EQ(Settings::getString("pkname", ""), AppInfo::packageId()) << c.what;
        EXPECT_EQ(Settings::getInt("savegsingle", 0), c.wantSingle) << c.what;
        EXPECT_EQ(Settings::getInt("savegmultioff", 0), c.wantMultiOff) << c.what;
        EXPECT_EQ(Settings::getInt("savegmultion", 0), c.wantMultiOnline) << c.what;
    }
}

TEST_F(LogoTest, UidIsTheDigestOfTheSecureIdentifierOrElseTheDeviceIdentifier) {
    struct Case {
        const char* what;
        std::function<std::string()> secureId;
        const char* storedUid;
        std::string wantUid;  // "device": the engine's device identifier
    };
    // The return type has to be spelled out: a lambda that only throws would otherwise return void
    // and not fit the std::function.
    auto refuses = []() -> std::string { throw std::runtime_error("no activity"); };
    // A digest replaces a stored "uid", as "old" shows. With no bridge, or one that throws, a
    // stored value stays and an empty one gives way to the device identifier. "android-54" has a
    // first byte of 01, which must not shrink to "1" and leave 31 digits.
    const Case cases[] = {
        {"no bridge, first start", nullptr, "", "device"},
        {"no bridge, uid already kept", nullptr, "kept-uid", "kept-uid"},
        {"digest of the identifier", [] { return std::string("9774d56d682e549c"); }, "", "cf95dc53f383f9a836fd749f3ef439cd"},
        {"a first byte below 16 keeps its 0", [] { return std::string("android-54"); }, "old",
         "01b146df1c7917169ee19f8a1cc06995"},
        {"refused, uid kept", refuses, "kept-uid", "kept-uid"},
        {"refused, nothing kept", refuses, "", "device"},
    };
    for (const Case& c : cases) {
        Settings::clear();
        Settings::setString("uid", c.storedUid);
        logoscene::androidSecureId = c.secureId;
        start();
        // Asked for after the start, so the device identifier is compared with what the scene
        // stored from it.
        std::string want = c.wantUid == "device" ? Device::secureId() : c.wantUid;
        EXPECT_EQ(Settings::getString("uid", ""), want) << c.what;
        if (c.wantUid == "device") {
            EXPECT_TRUE(isLowerHex32(want)) << c.what;
            EXPECT_EQ(SceneManager::active()->find("logo")->getComponent<logoscene>()->deviceId, want) << c.what;
        }
    }
    // The exception does not stop the start, but its message must reach the log.
    EXPECT_TRUE(log.contains("no activity"));
}

TEST_F(LogoTest, TheSameUidComesBackOnTheNextStart) {
    start();
    std::string first = Settings::getString("uid", "");
    ASSERT_TRUE(isLowerHex32(first));
    restart();
    EXPECT_EQ(Settings::getString("uid", ""), first);
    Settings::remove("uid");  // even when the store lost it, the device keeps its identifier
    restart();
    EXPECT_EQ(Settings::getString("uid", ""), first);

    // The hook survives restart(), so both starts use it. The second finds the digest already
    // stored and must arrive at the same value, not at a digest of the digest.
    logoscene::androidSecureId = [] { return std::string("android-54"); };
    restart();
    restart();
    EXPECT_EQ(Settings::getString("uid", ""), "01b146df1c7917169ee19f8a1cc06995");
}

TEST_F(LogoTest, SoundOffMutesTheLogoVideosFirstTrackOnly) {
    const struct {
        const char* sound;
        float volume;
    } cases[] = {{"off", 0.0f}, {"", 1.0f}, {"on", 1.0f}, {"OFF", 1.0f}};
    // Only the exact lower-case "off" mutes; "OFF" leaves the volume at 1. A muted video must
    // still be playing.
    for (const auto& c : cases) {
        Settings::setString("sound", c.sound);
        start();
        EXPECT_EQ(video().trackVolume(0), c.volume) << "sound \"" << c.sound << "\"";
        EXPECT_EQ(video().trackVolume(1), 1.0f);
        EXPECT_TRUE(video().isPlaying());
    }
}

TEST_F(LogoTest, TheMenuOpensFourAndAHalfSecondsAfterTheStartNotAFrameEarlier) {
    start();
    // Taken after the scene's first frame, the point the wait is measured from.
    const double startedAt = Time::time();
    double lastLogoFrame = startedAt;
    // The 10 s bound ends the loop if the menu never opens, and the check after it then fails.
    while (SceneManager::activeName() == "Logo" && Time::time() < 10) {
        // Noted before the frame runs, so it ends up as the clock just before the frame that
        // opened the menu.
        lastLogoFrame = Time::time();
        SceneManager::runFrame(kFrame);
    }
    ASSERT_EQ(SceneManager::activeName(), "Menu");
    // The load is asked for in the frame that reaches 4.5 s and takes effect at its end.
    EXPECT_LT(lastLogoFrame - startedAt, logoscene::kMenuDelaySeconds - 1e-4);
    // Together the bounds allow a single frame: 4.5 s is 270 steps of 1/60 s, and the 1e-4 covers
    // the rounding gathered over them.
    EXPECT_GE(Time::time() - startedAt, logoscene::kMenuDelaySeconds - 1e-4);
    EXPECT_LT(Time::time() - startedAt, logoscene::kMenuDelaySeconds + kFrame);
    // The video is about 4 s long; the wait does not follow it.
    EXPECT_FALSE(trace.events("video-end").empty());
}

}  // namespace
