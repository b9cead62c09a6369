/*
 * Checks the platform services by calling their static interfaces, then looking at return values,
 * log lines and the trace events each call records. The services hold process-wide state, such as
 * the link opener, the device identifier, the time scale and environment variables. So a test puts
 * the state it depends on in place first, and several put it back at the end for the tests that
 * follow. Captures are created before the calls they watch, and work that ends in a later frame is
 * driven by a FrameRunner.
 */
#include "engine/core/engine.h"
#include "engine/platform/analytics.h"
#include "engine/platform/app_info.h"
#include "engine/platform/device.h"
#include "engine/platform/digest.h"
#include "engine/platform/links.h"
#include "engine/platform/platform.h"
#include "engine/platform/settings.h"
#include "engine/platform/share.h"
#include "engine/platform/video_player.h"
#include "engine/platform/web.h"
#include "tests/support/frame_runner.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"
#include "tests/support/trace_capture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(Links, OnlyHttpAndHttpsAreOpened) {
    testsupport::LogCapture log;
    testsupport::TraceCapture trace;
    // With launching off, an accepted address still returns true but starts no program.
    engine::Links::setLaunching(false);
    const char* refused[] = {
        "javascript:alert(1)", "file:///etc/passwd", "JavaScript:void(0)", "ftp://example.com/",
        "mailto:a@b.c", "data:text/html,hi", "", "http://", "example.com", "https://a b.com/",
        "--help", "http:/example.com",
    };
    for (const char* url : refused) EXPECT_FALSE(engine::Links::open(url)) << url;
    // One warning for each refused address, so 12 here; the two accepted addresses below come
    // after this count.
    EXPECT_EQ(log.count(engine::LogLevel::Warning), static_cast<int>(std::size(refused)));
    EXPECT_TRUE(engine::Links::open("https://example.com/page?x=1&y=2"));
    EXPECT_TRUE(engine::Links::open("HTTP://example.com"));
    auto links = trace.events("link");
    // Accepted and refused calls are both traced: 12 + 2 = 14 events. The assert also guards the
    // indexing below.
    ASSERT_EQ(links.size(), std::size(refused) + 2);
    EXPECT_TRUE(links[0].contains("refused"));
    EXPECT_EQ(links.back()["opened"], false);  // launching is off
}

TEST(Links, AnAcceptedLinkStartsTheOpenerWithoutAShell) {
    testsupport::TempDir dir;
    // The opener writes its arguments where the test can read them; a shell would have run
    // the "$(...)" and ";" in the address.
    const std::string opener = dir.file("opener");
    // printf repeats its format for each argument, so every argument is followed by one bar.
    // "$0.args" puts the result beside the script.
    testsupport::writeFile(opener, "#!/bin/sh\nprintf '%s|' \"$@\" > \"$0.args\"\n");
    // Without the execute permission the script could not be started as a program.
    ASSERT_EQ(::chmod(opener.c_str(), 0700), 0);
    engine::Links::setOpener(opener);
    engine::Links::setLaunching(true);
    const std::string url = "https://example.com/?q=$(touch%20x);echo";
    EXPECT_TRUE(engine::Links::open(url));
    testsupport::FrameRunner runner;
    // The opener runs as a process of its own, so its output is read only after reap() has come
    // down to 0.
    EXPECT_TRUE(runner.until([] { return engine::Links::reap() == 0; }));
    // A single bar at the very end means the whole address arrived as one argument, unchanged.
    EXPECT_EQ(testsupport::readFile(opener + ".args"), url + "|");
    engine::Links::setLaunching(false);
    engine::Links::setOpener("xdg-open");
}

TEST(Digest, Md5GivesLowerCaseHex) {
    // The text with a zero byte needs its length given, or the string would stop at "a" and repeat
    // an earlier case.
    const std::pair<std::string, std::string> cases[] = {
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},  // a leading zero is kept
        {"بازی", "b79cd3a5f8623b595d3f27b691ebd0ed"},
        {std::string("a\0b", 3), "70350f6027bce3713f6b76473084309b"},
    };
    for (auto& [text, hex] : cases) EXPECT_EQ(engine::md5Hex(text), hex);
}

class DeviceTest : public ::testing::Test {
protected:
    // Runs before dir is destroyed, so neither static service still refers to the folder when it
    // goes.
    void TearDown() override {
        engine::Settings::reset();
        engine::Device::reset();
    }
    testsupport::TempDir dir;
};

TEST_F(DeviceTest, TheSecureIdIsMadeOnceAndKeptOutsideTheSettings) {
    // The identifier file lives in the settings folder, so the folder has to be opened before the
    // identifier is asked for.
    engine::Settings::open(dir.path());
    std::string id = engine::Device::secureId();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(testsupport::readFile(dir.file(engine::Device::kIdFileName)), id + "\n");
    // Writes a real settings file, so that the search for the identifier below has something to
    // look through.
    engine::Settings::setInt("emtz", 1);
    EXPECT_TRUE(engine::Settings::save());
    EXPECT_TRUE(engine::Settings::flush());
    EXPECT_EQ(testsupport::readFile(dir.file(engine::Settings::kFileName)).find(id), std::string::npos);

    // A restart reads the same identifier; another folder (another install) gets another.
    engine::Device::reset();
    // The reset drops the identifier held in memory, so an equal value can only come from the
    // file.
    EXPECT_EQ(engine::Device::secureId(), id);
    testsupport::TempDir other;
    // There is no Device::reset() here: opening another folder must be enough to change the
    // identifier.
    engine::Settings::open(other.path());
    EXPECT_NE(engine::Device::secureId(), id);

    // A damaged identifier file is replaced by a fresh identifier.
    testsupport::LogCapture log;
    testsupport::writeFile(dir.file(engine::Device::kIdFileName), "not-an-id");
    engine::Settings::open(dir.path());
    std::string fresh = engine::Device::secureId();
    EXPECT_EQ(fresh.size(), 32u);
    EXPECT_NE(fresh, id);
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 1);
}

TEST(Share, TextGoesToTheClipboardWhenVideoRuns) {
    testsupport::TraceCapture trace;
    // Video is not running yet, so the call returns false, yet it is still traced as the first
    // event.
    EXPECT_FALSE(engine::Share::text(" This game is awesome! https://store/page"));
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    EXPECT_TRUE(engine::Share::text(" This game is awesome! https://store/page"));
    char* clip = SDL_GetClipboardText();
    EXPECT_STREQ(clip, " This game is awesome! https://store/page");
    // SDL hands over the clipboard text as memory the caller must free with SDL_free.
    SDL_free(clip);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_Quit();
    auto shared = trace.events("share");
    ASSERT_EQ(shared.size(), 2u);
    EXPECT_EQ(shared[0]["text"], " This game is awesome! https://store/page");
    EXPECT_EQ(shared[0]["clipboard"], false);
    EXPECT_EQ(shared[1]["clipboard"], true);
}

TEST(StandIns, VibrationAndAnalyticsRecordWhatWasAsked) {
    testsupport::FrameRunner runner;
    testsupport::TraceCapture trace;
    // Starts the vibration count from zero, so the two calls below give exactly 2.
    engine::Device::reset();
    engine::Device::vibrate();
    engine::Device::vibrate();
    EXPECT_EQ(engine::Device::vibrationCount(), 2);
    EXPECT_EQ(trace.events("vibrate").back()["count"], 2);

    // As the menu does: collection is switched on when the dependency check completes.
    engine::Analytics::reset();
    // The callback does not run inside this call: collection is still off on the next line and on
    // after one frame.
    engine::Analytics::checkAndFixDependencies([](bool) { engine::Analytics::setCollectionEnabled(true); });
    EXPECT_FALSE(engine::Analytics::collectionEnabled());
    runner.frames(1);
    EXPECT_TRUE(engine::Analytics::collectionEnabled());
    EXPECT_EQ(trace.events("analytics").size(), 2u);
}

TEST(VideoPlayerTest, PlaysForItsLengthAndReportsTheEndOnce) {
    testsupport::FrameRunner runner;
    testsupport::TraceCapture trace;
    engine::GameObject& logo = engine::SceneManager::active()->create("Logo");
    auto& video = logo.addComponent<engine::VideoPlayer>();
    // No play call follows; the component starts the clip by itself once frames run.
    video.setClip("logo", 2.0f);
    video.setTrackVolume(0, 0.0f);
    int ends = 0;
    video.onEnd([&](engine::VideoPlayer&) { ++ends; });

    engine::Time::setTimeScale(0);  // the video plays in unscaled time
    // 60 frames bring the video to about 1 second, so a frame is about 1/60 s; the 0.02 tolerance
    // covers one frame of difference.
    runner.frames(60);
    EXPECT_TRUE(video.isPlaying());
    EXPECT_NEAR(video.time(), 1.0f, 0.02f);
    // 121 frames in all, about 2.02 seconds, which is just past the 2 second clip.
    runner.frames(61);
    EXPECT_FALSE(video.isPlaying());
    EXPECT_TRUE(video.finished());
    // Another second of frames would show an end that is reported again.
    runner.frames(60);
    EXPECT_EQ(ends, 1);
    // The time scale is global, so leaving it at 0 would freeze scaled time for later tests.
    engine::Time::setTimeScale(1);

    auto started = trace.events("video");
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0]["clip"], "logo");
    EXPECT_EQ(started[0]["volume"], 0.0);
    EXPECT_EQ(trace.events("video-end").size(), 1u);
    EXPECT_EQ(video.trackVolume(1), 1.0f);
}

TEST(RunConfiguration, ServiceAddressesAndIdentityComeFromTheConfiguration) {
    testsupport::TempDir dir;
    setenv("GAME_WEB_SERVICE", "https://env.example/", 1);
    setenv("GAME_GEO_SERVICE", "http://geo.example", 1);
    setenv("GAME_PACKAGE_ID", "com.example.game", 1);
    unsetenv("GAME_VERSION");
    engine::RunConfig config;
    config.headless = true;
    config.userDir = dir.path();
    config.probeUrl = "https://probe.example/";
    // The same service is also set in the environment, which must win over this value.
    config.settings = {{"webService", "https://from-settings.example"}};
    ASSERT_EQ(engine::Platform::start(config), "");
    // The address ends in a slash and the path begins with one; the joined result has only one.
    EXPECT_EQ(engine::WebServices::serviceUrl("/zup/zupfiles/allup.php"), "https://env.example/zup/zupfiles/allup.php");
    EXPECT_EQ(engine::WebServices::geoService(), "http://geo.example");
    EXPECT_EQ(engine::WebServices::probeUrl(), "https://probe.example/");
    EXPECT_EQ(engine::AppInfo::packageId(), "com.example.game");
    EXPECT_EQ(engine::AppInfo::version(), engine::AppInfo::kDefaultVersion);
    EXPECT_FALSE(engine::Links::launching());

    // The command line wins over the environment.
    config.webService = "https://cli.example";
    ASSERT_EQ(engine::Platform::start(config), "");
    EXPECT_EQ(engine::WebServices::webService(), "https://cli.example");

    engine::Platform::stop();
    // The environment belongs to the whole process, so these values would reach any later start.
    for (const char* name : {"GAME_WEB_SERVICE", "GAME_GEO_SERVICE", "GAME_PACKAGE_ID"}) unsetenv(name);
    engine::WebServices::set("", "", "");
    engine::Settings::reset();
}

}  // namespace
