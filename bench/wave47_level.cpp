/*
 * Plays the real level headless and forces it into a fixed heavy moment that benchmarks can time
 * frame by frame. rebuild() tears down the previous run, resets the engine's global state, lets a
 * script pick the hero, then overwrites the wave director's fields to jump to kWave. The number of
 * enemies counted just after that jump becomes the baseline live() compares against, so callers
 * step with frame(), test live() and rebuild when it turns false. Engine state is global, so two
 * of these levels can't be in play at once.
 */
#include "bench/wave47_level.h"

#include "actors/hero/single_player.h"
#include "actors/level/box.h"
#include "app/game_setup.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/platform/ads.h"
#include "waves/wm_grave_one_floor_tenwave.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace bench {
namespace {

constexpr const char* kLevel = "GraveOnefloorInfinityWavesSingle";
constexpr int kCloseInFrames = 180;  // the enemies walk up to the hero for 3 s before any timing

const char* const kEnemyTags[] = {"Thin", "Fat", "Dog", "MuzziYellow", "MuzziGreen", "MuzziHell", "BossB", "BossC"};
const char* const kProjectileTags[] = {"bullet", "MHbullet", "MGbullet"};
const char* const kEffectTags[] = {"EFthindeath", "EFfatdeath", "EFdogdeath", "EFmuzzideath", "BDeathFx",
                                   "RockHitFx",   "BatCloudFx", "EDeathFx",   "shapalagh"};

// N is deduced from the array, so a tag list can grow without a change here.
template <size_t N>
int countActive(const engine::Scene& scene, const char* const (&tags)[N]) {
    int count = 0;
    for (const char* tag : tags) count += scene.countActiveWithTag(tag);
    return count;
}

// The reference belongs to the current scene, so fetch it again after a rebuild instead of keeping
// it.
game::WMGraveOneFloorTenwave& director(engine::Scene& scene) {
    auto* d = scene.findFirst<game::WMGraveOneFloorTenwave>();
    if (!d) throw std::runtime_error("the level has no Grave director in play");
    return *d;
}

}  // namespace

Wave47Level::Wave47Level() {
    std::string pattern = (std::filesystem::temp_directory_path() / "game-bench-XXXXXX").string();
    // mkdtemp writes the folder's real name over the X's in place, so pattern holds the usable
    // path only after this call.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder for the settings");
    userDir_ = pattern;
    rebuild();
}

Wave47Level::~Wave47Level() {
    if (run_) run_->finish();
    // The error_code overload keeps a failed delete from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(userDir_, ignored);
}

void Wave47Level::rebuild() {
    // The old run is finished and released before the global state it used is reset, and all of
    // that comes before the new run starts.
    if (run_) run_->finish();
    run_.reset();
    engine::SceneManager::resetAll();
    engine::Templates::clear();
    engine::Input::reset();
    engine::Time::reset();
    engine::Ads::reset();
    app::registerGame();
    // Every build starts from the same empty store (the mission panel shows, and is closed).
    for (const auto& file : std::filesystem::directory_iterator(userDir_)) std::filesystem::remove_all(file.path());

    engine::RunConfig config;
    config.headless = true;
    config.scene = "GamePlay";
    config.userDir = userDir_;
    config.settingStrings = {{"SelectedLevel", kLevel}};
    run_ = std::make_unique<engine::HeadlessRun>(config);
    run_->queueScript("3 press SelectBrumkel\n4 press okformission\n", "bench");
    if (!run_->start()) throw std::runtime_error("the level did not start: " + run_->error());

    // The level is chosen once the hero is picked; then the director is moved on to the wave.
    for (int i = 0; i < 300; ++i) {
        // Waits at most 300 frames, 5 s of game time, and stops early once the director reports
        // the fifty-wave mode with its first wave counted.
        run_->step(1);
        if (director(scene()).infinityWaves && director(scene()).waveCounter >= 1) break;
    }
    game::WMGraveOneFloorTenwave& d = director(scene());
    if (!d.infinityWaves) throw std::runtime_error("the fifty-wave level was not chosen");
    // Clears the flags of all waves first, so that 47 is the only step switched on; the counter is
    // put one below it, at 46.
    for (int k = 1; k <= game::waves::WaveFlags::kMaxWaves; ++k) d.waveStep(k) = false;
    d.waveStep(kWave) = true;
    d.spawnPending = true;
    d.waveCounter = kWave - 1;
    d.countdown = 2.0f;
    // Enemies already out are switched off, so they don't get into the baseline count below.
    for (const char* tag : kEnemyTags)
        for (engine::GameObject* enemy : scene().findAllWithTag(tag)) enemy->setActive(false);

    run_->step(1);
    // Taken before the close-in frames: an enemy lost during those 180 frames makes live() false.
    spawnedEnemies_ = counts().enemies;
    run_->step(kCloseInFrames);
    if (run_->stopped()) throw std::runtime_error("the level stopped: " + run_->error());
}

bool Wave47Level::live() const {
    const game::SinglePlayer* hero = game::SinglePlayer::Instance();
    // The count must match exactly, so one enemy fewer or one more ends live play. The null test
    // on the hero has to come before its field is read.
    return engine::Time::timeScale() == 1.0f && hero && !hero->brumkelisdead && !game::box::BoxDestoryed &&
           counts().enemies == spawnedEnemies_ && director(scene()).waveStep(kWave);
}

void Wave47Level::frame() { run_->step(1); }

// Needs an active scene, which a successful rebuild() provides.
engine::Scene& Wave47Level::scene() const { return *engine::SceneManager::active(); }

LevelCounts Wave47Level::counts() const {
    const engine::Scene& s = scene();
    return {countActive(s, kEnemyTags), s.countActiveWithTag("lifebottle"), countActive(s, kProjectileTags),
            countActive(s, kEffectTags)};
}

}  // namespace bench
