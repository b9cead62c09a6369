// Health records and bars, for all three pairs (hero, treasure box, boss): clamped writes, the
// order of maximum and current writes, the eased fill, and a bar without a positive maximum.
#include "actors/level/brumstat.h"
#include "engine/ui/image.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

// Each pair under its own names.
struct HeroPair {
    using Stat = game::brumstat;
    using Bar = game::brumhealthbar;
    // Joins the record to its bar and the bar to its image. It has to run before Initialize(),
    // which passes the record's values on to the bar.
    static void link(Stat& s, Bar& b, Image& i) { s.bar = &b, b.content = &i; }
    // Writes the fields directly, past the clamping setters, so that a test can give Initialize()
    // values a setter would have changed, such as a current value of 10 with a maximum of -20.
    static void scene(Stat& s, float current, float max) { s.currentVal = current, s.maxVal = max; }
    static float current(const Stat& s) { return s.CurrentVal(); }
    static void setCurrent(Stat& s, float v) { s.setCurrentVal(v); }
    static void setMax(Stat& s, float v) { s.setMaxVal(v); }
    static float barMax(const Bar& b) { return b.MaxValue(); }
};
// The same operations under the box's names. Each typed test runs once per pair, so a pair that
// behaves differently from the others fails under its own type.
struct BoxPair {
    using Stat = game::Boxstat;
    using Bar = game::boxhealthbar;
    static void link(Stat& s, Bar& b, Image& i) { s.Boxbar = &b, b.Boxcontent = &i; }
    static void scene(Stat& s, float current, float max) { s.BoxcurrentVal = current, s.BoxmaxVal = max; }
    static float current(const Stat& s) { return s.BoxCurrentVal(); }
    static void setCurrent(Stat& s, float v) { s.setBoxCurrentVal(v); }
    static void setMax(Stat& s, float v) { s.setBoxMaxVal(v); }
    static float barMax(const Bar& b) { return b.BoxMaxValue(); }
};
struct BossPair {
    using Stat = game::BossStat;
    using Bar = game::bossHealthbar;
    static void link(Stat& s, Bar& b, Image& i) { s.Bobar = &b, b.Bocontent = &i; }
    static void scene(Stat& s, float current, float max) { s.BocurrentVal = current, s.BomaxVal = max; }
    static float current(const Stat& s) { return s.BoCurrentVal(); }
    static void setCurrent(Stat& s, float v) { s.setBoCurrentVal(v); }
    static void setMax(Stat& s, float v) { s.setBoMaxVal(v); }
    static float barMax(const Bar& b) { return b.BoMaxValue(); }
};

// The base class depends on the template parameter, so the tests must reach its members through
// this-> and the pair's functions through TypeParam.
template <class Pair>
class HealthTest : public ::testing::Test {
protected:
    using Stat = typename Pair::Stat;
    using Bar = typename Pair::Bar;

    // The components are added while the scene is being built, then the record is linked and
    // initialized, and one frame runs last. The tests therefore begin with a full record of 100
    // out of 100 and a full image.
    void SetUp() override {
        Time::reset();
        scene.beginBuild();
        GameObject& object = scene.create("Bar");
        bar = &object.addComponent<Bar>();
        image = &scene.create("Fill", &object).addComponent<Image>();
        image->setFillMethod(FillMethod::Horizontal);
        scene.endBuild();
        Pair::link(stat, *bar, *image);
        Pair::scene(stat, 100, 100);
        stat.Initialize();
        frame();  // the bar starts
    }
    void frame(float dt = 1.0f / 60.0f) { scene.runFrame(dt); }

    Scene scene{"health"};
    Stat stat;
    Bar* bar = nullptr;
    Image* image = nullptr;
};

using Pairs = ::testing::Types<HeroPair, BoxPair, BossPair>;
TYPED_TEST_SUITE(HealthTest, Pairs);

TYPED_TEST(HealthTest, WritesAreClampedToTheRangeAndMoveTheBarTarget) {
    struct Case {
        float write, stored, target;
    };
    // The target is the stored value over the maximum, not the written one: 40 gives 0.4, while
    // 250 is stored as 100 and gives 1. The last case leaves the record at 0, from which the two
    // relative writes below reach 25 and then 20.
    for (Case c : {Case{-5, 0, 0}, Case{40, 40, 0.4f}, Case{100, 100, 1}, Case{250, 100, 1}, Case{0, 0, 0}}) {
        TypeParam::setCurrent(this->stat, c.write);
        EXPECT_FLOAT_EQ(TypeParam::current(this->stat), c.stored) << c.write;
        EXPECT_FLOAT_EQ(this->bar->fillTarget, c.target) << c.write;
    }
    // Damage and healing are writes relative to the current value.
    TypeParam::setCurrent(this->stat, TypeParam::current(this->stat) + 25);
    TypeParam::setCurrent(this->stat, TypeParam::current(this->stat) - 5);
    EXPECT_FLOAT_EQ(TypeParam::current(this->stat), 20);
}

TYPED_TEST(HealthTest, TheMaximumAppliesToLaterWritesOnly) {
    TypeParam::setCurrent(this->stat, 150);  // before the raise: the old maximum holds
    EXPECT_FLOAT_EQ(TypeParam::current(this->stat), 100);
    // The new maximum reaches the bar at once, but the target is worked out only when a value is
    // written. The same write of 150 that was cut to 100 above is now kept, and gives 150 / 200 =
    // 0.75.
    TypeParam::setMax(this->stat, 200);
    EXPECT_FLOAT_EQ(TypeParam::barMax(*this->bar), 200);
    EXPECT_FLOAT_EQ(this->bar->fillTarget, 1.0f) << "unchanged until the next value";
    TypeParam::setCurrent(this->stat, 150);
    EXPECT_FLOAT_EQ(TypeParam::current(this->stat), 150);
    EXPECT_FLOAT_EQ(this->bar->fillTarget, 0.75f);
}

TYPED_TEST(HealthTest, InitializeHandsTheSceneValuesToTheBar) {
    // The expected 0.5 needs the maximum to reach the bar before the current value. Against the
    // bar's earlier maximum of 100, a current value of 30 would leave the target at 0.3.
    TypeParam::scene(this->stat, 30, 60);
    this->stat.Initialize();
    EXPECT_FLOAT_EQ(TypeParam::barMax(*this->bar), 60);
    EXPECT_FLOAT_EQ(this->bar->fillTarget, 0.5f);
}

TYPED_TEST(HealthTest, TheFillEasesTowardTheTargetFrameByFrame) {
    EXPECT_FLOAT_EQ(this->bar->fillSpeed, 2.0f);
    ASSERT_FLOAT_EQ(this->image->fillAmount(), 1.0f);
    TypeParam::setCurrent(this->stat, 50);
    this->frame();
    // Each frame closes a share of the remaining gap equal to fillSpeed times the frame time: 0.5
    // * 2 / 60 is about 0.017. The steps shrink with the gap, so the fill slows as it nears the
    // target.
    EXPECT_NEAR(this->image->fillAmount(), 1.0f - 0.5f * 2.0f / 60.0f, 1e-5);  // about 0.983
    for (int i = 0; i < 30; ++i) this->frame();
    EXPECT_GT(this->image->fillAmount(), 0.6f);  // still on its way after half a second
    for (int i = 0; i < 600; ++i) this->frame();
    EXPECT_NEAR(this->image->fillAmount(), 0.5f, 1e-4);

    TypeParam::setCurrent(this->stat, 10);
    // 2 * 0.5 s is a share of 1, so the fill lands on the target in a single frame.
    this->frame(0.5f);  // a frame this long closes the whole gap
    EXPECT_FLOAT_EQ(this->image->fillAmount(), 0.1f);
}

TYPED_TEST(HealthTest, ABarWithoutAPositiveMaximumShowsEmpty) {
    // A maximum of 0 would make the target 0 / 0, and a NaN would stay in the fill through later
    // easing steps. Each pass ends by restoring a positive maximum, which shows that the bar
    // recovers and leaves it full for the next pass.
    for (float max : {0.0f, -20.0f}) {
        SCOPED_TRACE(max);
        TypeParam::scene(this->stat, 10, max);
        this->stat.Initialize();
        EXPECT_FLOAT_EQ(TypeParam::current(this->stat), 0);
        EXPECT_FLOAT_EQ(this->bar->fillTarget, 0.0f);
        this->frame(1.0f);
        EXPECT_FLOAT_EQ(this->image->fillAmount(), 0.0f);
        EXPECT_FALSE(std::isnan(this->image->fillAmount()));
        TypeParam::setMax(this->stat, 100);
        TypeParam::setCurrent(this->stat, 100);
        this->frame(1.0f);
        EXPECT_FLOAT_EQ(this->image->fillAmount(), 1.0f);
    }
}

TEST(HealthBarMapTest, MapsOneRangeOntoAnother) {
    EXPECT_FLOAT_EQ(game::brumhealthbar::Map(25, 0, 100, 0, 1), 0.25f);
    // 5 lies halfway through 0 to 10, and halfway through 10 to 20 is 15. The next line does the
    // same from a range below zero, where -1 is the middle of -2 to 0.
    EXPECT_FLOAT_EQ(game::bossHealthbar::Map(5, 0, 10, 10, 20), 15.0f);
    EXPECT_FLOAT_EQ(game::boxhealthbar::Map(-1, -2, 0, 0, 1), 0.5f);
}

}  // namespace
