// Sound: the silent back end records every play with its volume kept within 0..1, the trace
// shows it, music loops follow their object, and every clip name sounds its own way.

#include "engine/audio/audio.h"
#include "engine/audio/clip_synth.h"
#include "engine/audio/music.h"
#include "engine/audio/silent_audio.h"
#include "engine/core/engine.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

// Runs the audio layer on the silent back end and compares what that back end and the trace
// recorded with what was asked for, then checks synthesised samples directly. The fixture selects
// the back end and empties the trace before a test. Its tear-down stops collecting, shuts audio
// down and sets the time scale back to 1, because this state is static and would otherwise carry
// over into the next test. The synthesis test works on plain sample vectors and needs no fixture.
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        Audio::useSilent();
        Trace::collect(true);
        Trace::clearCollected();
    }
    void TearDown() override {
        Trace::collect(false);
        Audio::shutdown();
        Time::setTimeScale(1);
    }
    // The cast to a reference throws std::bad_cast if another back end is active, so a test fails
    // instead of reading the wrong object.
    SilentAudio& silent() { return dynamic_cast<SilentAudio&>(Audio::backend()); }
};

TEST_F(AudioTest, SilentBackEndRecordsPlaysWithClampedVolume) {
    // Pairs of asked and kept volume: 2.5 is kept as 1, and -1 as 0. NaN needs its own case
    // because every ordered comparison with it is false, so it can slip through a simple clamp.
    const std::pair<float, float> volumes[] = {{0.5f, 0.5f}, {1, 1}, {2.5f, 1}, {-1, 0}, {NAN, 0}};
    for (auto [asked, kept] : volumes) Audio::playClipAt("MHarrowhit", {3, -2, 0}, asked);
    ASSERT_EQ(silent().plays().size(), std::size(volumes));
    std::vector<nlohmann::json> sounds;
    for (auto& e : Trace::collected())
        if (e["ev"] == "sound") sounds.push_back(e);
    ASSERT_EQ(sounds.size(), std::size(volumes));
    for (size_t i = 0; i < std::size(volumes); ++i) {
        EXPECT_EQ(silent().plays()[i].clip, "MHarrowhit");
        EXPECT_EQ(silent().plays()[i].volume, volumes[i].second) << volumes[i].first;
        EXPECT_EQ(sounds[i]["volume"].get<float>(), volumes[i].second);
        EXPECT_EQ(sounds[i]["clip"], "MHarrowhit");
        EXPECT_EQ(sounds[i]["x"].get<float>(), 3.0f);
        EXPECT_EQ(sounds[i]["y"].get<float>(), -2.0f);
    }
    // Sounds to the listener's right lean right.
    Audio::setListener({0, 0});
    Audio::playClipAt("step", {6, 0, 0}, 1);
    Audio::playClipAt("step", {-100, 0, 0}, 1);
    // The five volume plays took indexes 0 to 4, so the two steps are 5 and 6. A source 100 units
    // to the left stops at exactly -1, the end of the range.
    EXPECT_GT(silent().plays()[5].pan, 0);
    EXPECT_EQ(silent().plays()[6].pan, -1);
}

TEST_F(AudioTest, MusicLoopsWhileItsObjectIsActiveWhateverTheTimeScale) {
    Scene scene("Menu");
    scene.beginBuild();
    GameObject& track = scene.create("menuStrack");
    auto& music = track.addComponent<Music>();
    scene.endBuild();
    ASSERT_TRUE(music.playing());
    EXPECT_EQ(silent().loops().size(), 1u);
    EXPECT_EQ(silent().loops().begin()->second, "menuStrack");

    Time::setTimeScale(0);
    scene.runFrame(1.0f / 60);
    EXPECT_TRUE(music.playing());
    track.setActive(false);
    EXPECT_TRUE(silent().loops().empty());
    track.setActive(true);
    music.setEnabled(false);
    EXPECT_TRUE(silent().loops().empty());
    music.setEnabled(true);
    EXPECT_EQ(silent().loops().size(), 1u);
    scene.destroyAll();
    EXPECT_TRUE(silent().loops().empty());
}

TEST(ClipSynth, EachNameHasItsOwnShortAudibleSound) {
    const char* names[] = {"brumjumpsf", "brumswordsf", "MHarrowhit", "buttonSound", "brumdeathssf"};
    std::vector<std::vector<int16_t>> clips;
    for (const char* name : names) {
        auto samples = synthesiseClip(name, 22050);
        EXPECT_EQ(samples, synthesiseClip(name, 22050)) << name;
        // At 22050 samples a second the two bounds are 1102 and 11025 samples, so a clip lasts
        // between about 0.05 and 0.5 s.
        EXPECT_GT(samples.size(), 22050u / 20) << name;
        EXPECT_LT(samples.size(), 22050u / 2) << name;
        int peak = 0;
        for (int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
        EXPECT_GT(peak, 3000) << name;
        // Each clip is compared with those before it and stored only afterwards, so every pair is
        // checked once and no clip meets itself.
        for (auto& other : clips) EXPECT_NE(samples, other) << name;
        clips.push_back(std::move(samples));
    }
    auto tune = synthesiseMusic("menuStrack", 22050);
    EXPECT_GT(tune.size(), 22050u * 2);
    EXPECT_NE(tune, synthesiseMusic("gameTrack", 22050));
}

}  // namespace
