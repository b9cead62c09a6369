// The Spring level in the real level scene, run headless with no level chosen: the level manager
// switches the Spring director and backdrop on, the hero is picked by its button, the waves are
// beaten by script, and the level ends as the trace, the settings store, the web-service double
// and a screenshot show it.
#include "engine/render/sprite_renderer.h"
#include "scenes/gameplay/backdrops.h"
#include "tests/support/pixels.h"
#include "tests/support/temp_dir.h"
#include "tests/waves/gameplay_waves_fixture.h"

#include <SDL_image.h>

#include <cmath>
#include <set>

using json = nlohmann::json;

namespace wavetests {
namespace {

// Index in the collected trace of the first event that `match` accepts from `from` on; -1: none.
template <class Match>
long firstEvent(Match match, size_t from = 0) {
    const auto& events = engine::Trace::collected();
    for (size_t i = from; i < events.size(); ++i)
        if (match(events[i])) return static_cast<long>(i);
    return -1;
}

// How many pixels of the picture's row `y` have the colour `c`, give or take rounding.
int pixelsOf(SDL_Surface* picture, int y, engine::Color c) {
    const support::Rgb want{static_cast<int>(std::lround(c.r * 255)), static_cast<int>(std::lround(c.g * 255)),
                            static_cast<int>(std::lround(c.b * 255))};
    int count = 0;
    for (int x = 0; x < picture->w; ++x) {
        const support::Rgb got = support::pixel(picture, x, y);
        count += std::abs(got.r - want.r) <= 2 && std::abs(got.g - want.g) <= 2 && std::abs(got.b - want.b) <= 2;
    }
    return count;
}

TEST_F(GamePlayWaves, WithNoLevelChosenTheSpringLevelPlaysFiveWavesBeforeItsBackdropToTheWin) {
    service.answer("/zup/zupfiles/upscre.php", 200, "successfully score updated");
    testsupport::TempDir dir;
    engine::RunConfig config;
    config.settings = {{"savegsingle", "1"}, {"emtz", "40"}};
    config.settingStrings = {{"email", "player@example.com"}, {"pkname", "org.wavegame.game"}, {"missionDialog", "ok"}};
    config.screenshots.push_back({30, dir.file("picked.png")});
    // No director switched on by script: the level manager does it for the empty identifier.
    startWith(nullptr, std::nullopt, config, clearEvery(60, 130, 5));
    engine::AdsConfig ads;  // a video loads at the start, so a level end that offered one would show it
    ads.rewardedUnit = "test-unit";
    engine::Ads::configure(ads);
    frames(30);

    // After the pick: the Spring day, and nothing of the graveyard.
    EXPECT_TRUE(active("BGSpringOneFloor"));
    EXPECT_FALSE(active("BGGraveOnefloor"));
    EXPECT_FALSE(active("BGWinterOnefloor"));
    const std::set<std::string> graveyard = {"moon", "grave", "cross", "deadtree", "crypt", "mausoleum"};
    for (auto* look : scene().findAll<engine::SpriteRenderer>())
        EXPECT_FALSE(graveyard.count(look->look())) << look->gameObject().name() << " shows " << look->look();
    for (const char* zone : {"Crypt", "Upground", "blacker"}) EXPECT_TRUE(active(zone)) << zone;
    SDL_Surface* picked = IMG_Load(dir.file("picked.png").c_str());
    ASSERT_NE(picked, nullptr) << IMG_GetError();
    // The top of the view is the spring sky, nowhere the graveyard's night.
    EXPECT_GT(pixelsOf(picked, 170, scenes::gameplay::kSpringSky), picked->w / 2);
    EXPECT_EQ(pixelsOf(picked, 170, {0.2f, 0.18f, 0.3f, 1}), 0);
    SDL_FreeSurface(picked);

    scoreAndPlayOutFiveWaves();

    EXPECT_EQ(texts("WaveText"), (std::vector<std::string>{"Wave 1", "Wave 2", "Wave 3", "Wave 4", "Wave 5"}));
    EXPECT_EQ(texts("currentlevelwavestxt").back(), "5");
    // The mark moves on and is saved at once.
    EXPECT_EQ(support::settingWrites("savegsingle"), (std::vector<json>{1, 2}));
    const long marked = firstEvent([](const json& e) {
        return e.value("ev", "") == "setting" && e.value("key", "") == "savegsingle" && e.value("value", json()) == 2;
    });
    ASSERT_GE(marked, 0);
    EXPECT_GE(firstEvent([](const json& e) { return e.value("ev", "") == "save"; }, marked), marked);
    EXPECT_EQ(posts("/zup/zupfiles/saveg.php"), 0u) << "no progress upload at five waves";
    // The points under the first level's key, and the total they make goes out once.
    const std::vector<json> points = support::settingWrites("emtzlevelOnesingle");
    EXPECT_GE(points.size(), 100u);
    for (const json& value : points) EXPECT_EQ(value, 43);
    EXPECT_EQ(engine::Settings::getInt("emtz", -1), 43);
    ASSERT_EQ(service.requestsTo("/zup/zupfiles/upscre.php").size(), 1u);
    EXPECT_EQ(service.requestsTo("/zup/zupfiles/upscre.php")[0].field("emtz"), "43");
    // No offer and no advert.
    EXPECT_FALSE(active("admobObj"));
    for (auto& event : support::tracedEvents("ad")) EXPECT_NE(event.value("call", ""), "show");
    EXPECT_TRUE(active("clapping"));
    EXPECT_TRUE(active("finalmusic"));
    EXPECT_TRUE(active("YouWin"));
}

}  // namespace
}  // namespace wavetests
