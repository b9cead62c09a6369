// Combo points and the slap: kicks earn 1, double attacks 2; a double attack with 4 or more
// points brings the pooled slap 0.3 s later and clears the points 3 s after that; nothing else
// clears them.
#include "tests/actors/hero_moves_rig.h"

#include "actors/level/object_pooler.h"

#include <optional>
#include <vector>

using namespace herorig;

namespace {

class Combo : public HeroRig {
protected:
    // Each press is a combo move on a freshly held enemy.
    void comboPress(char move) {
        hero->grabbedsbCol = true;
        if (move == 'k') hero->btnsword();
        if (move == 'd') hero->btndive();
        if (move == 's') hero->btnspin();
    }
    engine::GameObject* slap() const { return scene().findIncludingInactive("shapalagh"); }
    bool slapShows() const { return slap() && slap()->activeSelf(); }
};

TEST_F(Combo, TheSlapComesAfterTheDoubleAttackThatReachesFourPoints) {
    struct Case {
        const char* presses;  // k: kick, d: double attack, s: scissor; the last is watched
        int points;
        bool slaps;
    };
    const Case cases[] = {
        {"kkkd", 5, true},   // three kicks, then a double attack
        {"dd", 4, true},     // the second double attack slaps
        {"d", 2, false},
        {"kkks", 3, false},  // the scissor earns nothing and never slaps
        {"kkkk", 4, false},  // only a double attack tests the points
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.presses);
        open({});
        for (const char* p = c.presses; *p; ++p) comboPress(*p);
        EXPECT_EQ(hero->comboCount, c.points);
        // Frame by frame: when the slap first shows, and when the points are cleared.
        std::optional<float> shown, cleared;
        for (int i = 1; i * kFrame < 4.0f; ++i) {
            frames(1);
            if (!shown && slapShows()) shown = i * kFrame;
            if (!cleared && hero->comboCount == 0) cleared = i * kFrame;
        }
        if (c.slaps) {
            ASSERT_TRUE(shown.has_value());
            EXPECT_NEAR(*shown, game::SinglePlayer::kSlapDelay, kFrame + 1e-4f);
            ASSERT_TRUE(cleared.has_value());
            EXPECT_NEAR(*cleared, game::SinglePlayer::kSlapDelay + game::SinglePlayer::kSlapReset, kFrame + 1e-4f);
            EXPECT_EQ(slap()->transform().position().x, hero->transform().position().x) << "at the hero";
        } else {
            EXPECT_FALSE(shown.has_value());
            EXPECT_EQ(hero->comboCount, c.points) << "the points wait for the next holds";
        }
    }
}

TEST_F(Combo, APointsTotalBuiltOverSeveralHoldsStillSlaps) {
    comboPress('d');
    seconds(5);
    comboPress('k');
    seconds(5);
    EXPECT_EQ(hero->comboCount, 3);
    comboPress('d');
    seconds(0.32f);
    EXPECT_TRUE(slapShows());
}

TEST_F(Combo, ADoubleAttackDuringTheWaitSlapsAgain) {
    comboPress('d');
    comboPress('d');  // 4: the first slap is due
    seconds(1.0f);
    EXPECT_FALSE(slapShows()) << "the slap is over in half a second";
    comboPress('d');  // 6, before the first wait clears the points
    seconds(0.32f);
    EXPECT_TRUE(slapShows());
    seconds(2.5f);
    EXPECT_EQ(hero->comboCount, 0);
}

TEST_F(Combo, WithNoSlapInThePoolNothingShowsAndThePointsStillClear) {
    open({.slaps = false});
    comboPress('d');
    comboPress('d');
    seconds(1.0f);
    EXPECT_EQ(slap(), nullptr);
    EXPECT_EQ(hero->comboCount, 4);
    seconds(2.4f);
    EXPECT_EQ(hero->comboCount, 0);
}

}  // namespace
