// The touch buttons' latches: each handler, bound by its name, sets its own latch alone; a second
// press changes nothing; presses of different buttons in one frame both hold; the consumer's
// write clears one; the class-wide instance follows the scene.
#include "actors/hero/multi_button_manager.h"
#include "tests/netgun/gun_range.h"

#include <array>

namespace {

using game::multiButtonManager;

struct Latch {
    const char* handler;
    bool multiButtonManager::*latch;
};

constexpr std::array kLatches = {
    Latch{"playersimpleAttackbtn", &multiButtonManager::SimpleAttackbool},
    Latch{"playershootsbtn", &multiButtonManager::playershootsbool},
    Latch{"playerspinbtn", &multiButtonManager::playerspinbool},
    Latch{"playerdivebtn", &multiButtonManager::playerdivebool},
    Latch{"playerusesbtn", &multiButtonManager::playerusebool},
    Latch{"playerjumpbtn", &multiButtonManager::playerJumpbool},
};

class ButtonLatches : public guntest::GunRange {
protected:
    multiButtonManager& buttons(const std::string& name) {
        return scene().create(name).addComponent<multiButtonManager>();
    }
    static int setCount(const multiButtonManager& b) {
        int set = 0;
        for (const Latch& l : kLatches) set += b.*l.latch ? 1 : 0;
        return set;
    }
};

TEST_F(ButtonLatches, EachButtonSetsItsOwnLatchOnceUntilTheConsumerClearsIt) {
    multiButtonManager& b = buttons("Buttons");
    frames(1);
    EXPECT_EQ(setCount(b), 0);  // all clear at the start, and creation sets none
    for (const Latch& l : kLatches) {
        SCOPED_TRACE(l.handler);
        ASSERT_TRUE(b.invokeHandler(l.handler));
        ASSERT_TRUE(b.invokeHandler(l.handler));  // a second press before the consumer looks
        frames(1);
        EXPECT_TRUE(b.*l.latch);
        EXPECT_EQ(setCount(b), 1);
        b.*l.latch = false;  // the move is over
        frames(3);
        EXPECT_FALSE(b.*l.latch);  // nothing sets it again behind the consumer's back
    }
}

TEST_F(ButtonLatches, PressesOfDifferentButtonsInOneFrameAllHold) {
    multiButtonManager& b = buttons("Buttons");
    b.playerjumpbtn();
    b.playershootsbtn();
    b.playersimpleAttackbtn();
    frames(1);
    EXPECT_TRUE(b.playerJumpbool);
    EXPECT_TRUE(b.playershootsbool);
    EXPECT_TRUE(b.SimpleAttackbool);
    EXPECT_EQ(setCount(b), 3);
}

TEST_F(ButtonLatches, TheInstanceIsTheFirstActiveOneAndIsLookedUpAgainOnceGone) {
    EXPECT_EQ(multiButtonManager::Instance(), nullptr);
    scene().beginBuild();
    multiButtonManager& off = buttons("Off");
    off.gameObject().setActive(false);
    multiButtonManager& first = buttons("First");
    multiButtonManager& second = buttons("Second");
    scene().endBuild();
    frames(1);
    EXPECT_EQ(multiButtonManager::Instance(), &first);
    first.gameObject().destroy();
    frames(1);
    EXPECT_EQ(multiButtonManager::Instance(), &second);
    (void)off;
}

}  // namespace
