// Two heroes on one device: each player's keys and gamepad steer only its hero, each hero has
// its own grab area and stones, a drink by either hides one bottle, a dead hero leaves play and
// the game is over once both are dead.
#include "actors/hero/grab.h"
#include "engine/input/gamepads.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_system.h"
#include "tests/multioff/multioff_scene.h"

#include <cmath>
#include <string>

using engine::Gamepads;
using multiofftest::MultiOffScene;

namespace {

constexpr const char* kOne = "Brumkel";
constexpr const char* kTwo = "ZaravUvaze";

struct KeyCase {
    const char* key;
    const char* hero;     // the hero it acts on, or nullptr for none
    const char* trigger;  // what it fires there, or nullptr: a jump request
};

TEST_F(MultiOffScene, EitherPickStartsTheLevelAndHidesNoHeroNorItsControls) {
    for (const char* pick : {"SelectBrumkel", "SelectPesadaiee"}) {
        SCOPED_TRACE(pick);
        if (run) run->finish();
        start(std::nullopt, std::string("3 press ") + pick + "\n", false);
        EXPECT_FALSE(object("selectcharPanel").activeSelf());
        EXPECT_TRUE(object("displayWave").activeSelf());
        for (const char* shown : {"Brumkel", "ZaravUvaze", "brumkelbtns", "Pdaieebtns", "brumkelIcon", "PdaieeIcon"})
            EXPECT_TRUE(object(shown).activeInHierarchy()) << shown;
        EXPECT_GE(scene().countActiveWithTag("Thin"), 1);  // the first wave is out
    }
}

TEST_F(MultiOffScene, EachKeyActsOnlyOnItsPlayersHero) {
    start();
    const KeyCase cases[] = {
        {"F", kOne, "PlayerSimpleAttack"}, {"J", kTwo, "PlayerSimpleAttack"},
        {"R", kOne, "brumkelsomersault"},  {"U", kTwo, "brumkelsomersault"},
        {"T", kOne, "brumkelspin"},        {"I", kTwo, "brumkelspin"},
        {"C", kOne, "brumkeldive"},        {"N", kTwo, "brumkeldive"},
        {"V", kOne, "brumkelShooting"},    {"M", kTwo, "brumkelShooting"},
        {"W", kOne, nullptr},              {"Up", kTwo, nullptr},
        // The single-player level's keys do nothing here.
        {"L", nullptr, "PlayerSimpleAttack"}, {"P", nullptr, "brumkelspin"}, {"Space", nullptr, nullptr},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.key);
        frames(60);  // the last move is over
        mark();
        next(std::string("key ") + c.key);
        frames(1);
        for (const char* hero : {kOne, kTwo}) {
            SCOPED_TRACE(hero);
            const bool acts = c.hero && std::string(c.hero) == hero;
            const game::SinglePlayer& controller = std::string(hero) == kOne ? heroOne() : heroTwo();
            if (c.trigger) {
                EXPECT_EQ(fired(hero, c.trigger), acts ? 1 : 0);
            } else {
                EXPECT_EQ(controller.jumpRequested || !controller.isGrounded, acts);
            }
        }
    }
}

TEST_F(MultiOffScene, EachPlayersWalkKeysMoveOnlyItsHero) {
    start();
    struct Walk {
        const char* key;
        int heroOneWay, heroTwoWay;
    };
    for (const Walk& w : {Walk{"D", 1, 0}, Walk{"A", -1, 0}, Walk{"Right", 0, 1}, Walk{"Left", 0, -1}}) {
        SCOPED_TRACE(w.key);
        const float oneBefore = x(heroOne()), twoBefore = x(heroTwo());
        next(std::string("hold ") + w.key);
        frames(20);
        next(std::string("release ") + w.key);
        frames(1);
        auto way = [](float before, float after) { return after > before + 0.5f ? 1 : after < before - 0.5f ? -1 : 0; };
        EXPECT_EQ(way(oneBefore, x(heroOne())), w.heroOneWay);
        EXPECT_EQ(way(twoBefore, x(heroTwo())), w.heroTwoWay);
    }
}

TEST_F(MultiOffScene, TwoGamepadsSteerTheHeroesInTheOrderTheyConnect) {
    start();
    next("pad 501 connect");
    next("pad 502 connect");
    frames(1);
    ASSERT_EQ(Gamepads::seatOf(501), 1);
    ASSERT_EQ(Gamepads::seatOf(502), 2);
    const float oneBefore = x(heroOne()), twoBefore = x(heroTwo());
    next("pad 502 stick 1");  // the second pad walks player two's hero
    frames(20);
    next("pad 502 stick 0");
    frames(1);
    EXPECT_GT(x(heroTwo()), twoBefore + 1);
    EXPECT_NEAR(x(heroOne()), oneBefore, 0.01f);

    mark();
    next("pad 501 press X");
    frames(1);
    next("pad 501 release X");
    EXPECT_EQ(fired(kOne, "PlayerSimpleAttack"), 1);
    EXPECT_EQ(fired(kTwo, "PlayerSimpleAttack"), 0);

    // The first pad leaves; the next to connect takes its seat and steers hero one.
    next("pad 501 disconnect");
    frames(1);
    next("pad 503 connect");
    frames(60);
    ASSERT_EQ(Gamepads::seatOf(503), 1);
    mark();
    next("pad 503 press A");
    frames(1);
    EXPECT_TRUE(heroOne().jumpRequested || !heroOne().isGrounded);
    EXPECT_FALSE(heroTwo().jumpRequested);
    next("pad 502 press Y");
    frames(1);
    EXPECT_EQ(fired(kTwo, "brumkelShooting"), 1);
    EXPECT_EQ(fired(kOne, "brumkelShooting"), 0);
}

TEST_F(MultiOffScene, BothPlayersUseTheirOnScreenControlsAtOnce) {
    start();
    auto& ui = scene().system<engine::UiSystem>();
    auto centreOf = [&](const char* set, const char* control) {
        return object(set).findChild(control)->getComponent<engine::UiElement>()->screenRect().center();
    };
    const engine::Vec2 stick = centreOf("brumkelbtns", "Joystick");
    const float oneBefore = x(heroOne()), twoBefore = x(heroTwo());
    ui.pointerDown(1, stick);
    ui.pointerMove(1, {stick.x + 100, stick.y});  // player one's finger holds its joystick right
    mark();
    ui.click(centreOf("Pdaieebtns", "btnsword"), 2);  // while player two strikes
    frames(20);
    ui.pointerUp(1, {stick.x + 100, stick.y});
    frames(1);
    EXPECT_GT(x(heroOne()), oneBefore + 1);
    EXPECT_NEAR(x(heroTwo()), twoBefore, 0.2f);
    EXPECT_EQ(fired(kTwo, "PlayerSimpleAttack"), 1);
    EXPECT_EQ(fired(kOne, "PlayerSimpleAttack"), 0);
}

TEST_F(MultiOffScene, TheTitleHeroThrowsOneStoneAndTheSecondThree) {
    start();
    for (auto [hero, stones] : {std::pair{&heroOne(), 1}, std::pair{&heroTwo(), 3}}) {
        SCOPED_TRACE(hero->gameObject().name());
        frames(60);
        mark();
        hero->ShootingEvent(1);  // the shot clip's moment of the throw
        frames(30);
        EXPECT_EQ(activatedSinceMark("bullet"), stones);
    }
}

TEST_F(MultiOffScene, AnEnemyInOneHerosGrabAreaIsHeldByThatHeroAlone) {
    start();
    struct GrabCase {
        bool second;      // in hero two's area, else hero one's
        const char* tag;  // what touches it
        bool scissorLocked;
    };
    scene().beginBuild();
    engine::GameObject& enemy = scene().create("Stand-in");
    auto& body = enemy.addComponent<engine::BoxCollider>();
    body.setTrigger(true);
    enemy.transform().setPosition({30, 30, 0});  // out of everybody's way: the test hands the touch over
    scene().endBuild();
    const auto* scissor = heroTwo().grabArea()->pdscissor.get();
    ASSERT_NE(scissor, nullptr);
    for (const GrabCase& c : {GrabCase{false, "Thin", false}, GrabCase{true, "Thin", false},
                              GrabCase{false, "Fat", false}, GrabCase{true, "Fat", true}}) {
        SCOPED_TRACE(testing::Message() << c.tag << " in hero " << (c.second ? "two" : "one") << "'s area");
        game::SinglePlayer& holder = c.second ? heroTwo() : heroOne();
        game::SinglePlayer& other = c.second ? heroOne() : heroTwo();
        game::grab& area = *holder.grabArea();
        ASSERT_NE(&area, other.grabArea());
        ASSERT_EQ(area.hero(), &holder);
        enemy.setTag(c.tag);
        area.onTriggerBegin(body);
        EXPECT_TRUE(holder.grabbedsbCol);
        EXPECT_FALSE(other.grabbedsbCol);
        EXPECT_EQ(!scissor->interactable(), c.scissorLocked);
        area.onTriggerEnd(body);
        EXPECT_FALSE(holder.grabbedsbCol);
        EXPECT_TRUE(scissor->interactable());
    }
}

TEST_F(MultiOffScene, ADrinkByEitherHeroHidesOneBottle) {
    start();
    for (game::SinglePlayer* drinker : {&heroTwo(), &heroOne()}) {
        SCOPED_TRACE(drinker->gameObject().name());
        engine::GameObject& first = *scene().instantiate("lifebottle", {-10, -2, 0});
        engine::GameObject& second = *scene().instantiate("lifebottle", {10, -2, 0});
        frames(1);
        const int lying = scene().countActiveWithTag("lifebottle");
        ASSERT_GE(lying, 2);
        drinker->brumdrinkAnim(0);
        frames(1);
        EXPECT_EQ(scene().countActiveWithTag("lifebottle"), lying - 1);
        EXPECT_FALSE(drinker->drank);
        first.destroy();
        second.destroy();
    }
}

TEST_F(MultiOffScene, ADeadHeroLeavesPlayAndTheGameIsOverOnceBothAreDead) {
    start();
    engine::GameObject& panel = object("GameoverPanel");
    EXPECT_EQ(heroOne().gameObject().tag(), "brumkel");
    EXPECT_EQ(heroTwo().gameObject().tag(), "zaravuvaze");
    heroOne().healthstat.setCurrentVal(0);
    frames(1);
    EXPECT_TRUE(heroOne().brumkelisdead);
    EXPECT_EQ(heroOne().gameObject().tag(), "Untagged");
    EXPECT_EQ(heroTwo().gameObject().tag(), "zaravuvaze");
    frames(300);  // long past the delay: hero two plays on
    EXPECT_FALSE(panel.activeSelf());

    heroTwo().healthstat.setCurrentVal(0);
    frames(1);
    EXPECT_EQ(heroTwo().gameObject().tag(), "Untagged");
    frames(150);  // the panel comes within one delay of the second death
    EXPECT_TRUE(panel.activeSelf());
}

}  // namespace

namespace {

TEST_F(MultiOffScene, OneCameraKeepsBothHeroesInViewAndADeadHeroHoldsNobodyBack) {
    start();
    const auto* camera = object("brumcamera").getComponent<engine::Camera>();
    ASSERT_NE(camera, nullptr);
    EXPECT_FALSE(object("pdcamera").activeSelf());
    auto inView = [&](const game::SinglePlayer& hero) {
        const engine::Bounds view = camera->viewBounds();
        return x(hero) > view.min.x && x(hero) < view.max.x;
    };
    // Walking apart: each stops at its edge of the view.
    next("hold A");
    next("hold Right");
    for (int i = 0; i < 240; ++i) {
        frames(1);
        ASSERT_TRUE(inView(heroOne()) && inView(heroTwo())) << "frame " << i;
    }
    const engine::Bounds view = camera->viewBounds();
    EXPECT_GT(x(heroTwo()) - x(heroOne()), (view.max.x - view.min.x) * 0.8f);
    next("release A");

    // Out of play, hero one stays behind; the camera goes with hero two to the level's end.
    heroOne().healthstat.setCurrentVal(0);
    frames(240);
    EXPECT_GT(x(heroTwo()), 12);
    EXPECT_TRUE(inView(heroTwo()));
    EXPECT_FALSE(inView(heroOne()));
}

}  // namespace
