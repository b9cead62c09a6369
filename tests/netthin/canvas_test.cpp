// The match screens' timed lines and every-frame duties: the enemy status bar and the message
// line each hide four seconds after their own call, the back key ends the run only after the
// first second and on the screens that allow it, and the bar hides while the first enemy this
// phone runs has no target.
#include "engine/input/input.h"
#include "tests/netthin/thin_match.h"

#include <gtest/gtest.h>

namespace {

using netthin::ThinMatch;

constexpr int kSecond = 60;  // frames

class CanvasTest : public ThinMatch {
protected:
    bool barShown() const { return canvas().enemySlider->gameObject().activeSelf(); }
    bool messageShown() const { return canvas().messageText->gameObject().activeSelf(); }
};

// Each call starts a four-second wait of its own, and a later call does not cancel an earlier one.
// With calls at 0 s and 3 s the bar is still up at 3.9 s and gone at 4.1 s, one second into the
// second call's time.
TEST_F(CanvasTest, TwoStatusCallsThreeSecondsApartShowTheSecondButHideOneSecondAfterIt) {
    canvas().ShowEnemyStatus("Thin", 70);
    EXPECT_TRUE(barShown());
    EXPECT_EQ(canvas().enemySlider->value(), 70);
    frames(3 * kSecond);
    EXPECT_TRUE(barShown()) << "with no enemies listed the frame check never hides it";
    canvas().ShowEnemyStatus("Other", 130);
    EXPECT_EQ(canvas().enemytxt->text(), "Other");
    EXPECT_EQ(canvas().enemySlider->value(), 100) << "the slider's range holds the value";
    frames(kSecond * 9 / 10);
    EXPECT_TRUE(barShown());
    frames(kSecond * 2 / 10);
    EXPECT_FALSE(barShown()) << "the first call's four seconds are over";
}

TEST_F(CanvasTest, AMessageShowsForFourSecondsFromItsOwnCall) {
    canvas().ShowMessage("first");
    EXPECT_TRUE(messageShown());
    EXPECT_EQ(canvas().messageText->text(), "first");
    frames(3 * kSecond);
    canvas().ShowMessage("second");
    EXPECT_EQ(canvas().messageText->text(), "second");
    // 66 frames after the second call make 4.1 s since the first, so it is the first call's wait
    // that ends here and takes the second text with it.
    frames(kSecond * 11 / 10);
    EXPECT_FALSE(messageShown());
    EXPECT_EQ(canvas().messageText->text(), "") << "the first message's routine empties the line";
}

TEST_F(CanvasTest, TheBackKeyEndsTheRunOnlyAfterTheFirstSecondAndOnTheScreensThatAllowIt) {
    engine::Input::pressKey("Escape");
    // 48 frames, 0.8 s, with the key already down: too early to end the run on whatever screen is
    // open.
    frames(kSecond * 8 / 10);
    EXPECT_FALSE(engine::SceneManager::quitRequested()) << "within the first second";
    // The key has now been held for 1.8 s by the next check, so what stops the quit is the screen
    // and no longer the time.
    canvas().currentMenu = 7;
    frames(kSecond);
    EXPECT_FALSE(engine::SceneManager::quitRequested()) << "a screen the key does not close";
    canvas().currentMenu = 1;
    // One frame is enough, because the second that has to pass first is long over.
    frames(1);
    EXPECT_TRUE(engine::SceneManager::quitRequested());
    EXPECT_EQ(canvas().delay, 0) << "screen 1 starts the hold again";
    engine::Input::releaseKey("Escape");
}

TEST_F(CanvasTest, AScreenNumberOtherThanTheLobbyOrTheGameChangesNothing) {
    canvas().OpenScreen(1);
    // Comes after a valid call on purpose: what must survive is the state that screen 1 left
    // behind, not the scene's initial one.
    canvas().OpenScreen(2);
    EXPECT_EQ(canvas().currentMenu, 1);
    EXPECT_FALSE(canvas().HUDLobby->activeSelf());
    EXPECT_TRUE(canvas().gameCanvas->activeSelf());
}

TEST_F(CanvasTest, TheBarHidesWhileTheFirstEnemyListedHasNoTarget) {
    engine::Scene& s = scene();
    s.beginBuild();
    engine::GameObject& target = s.create("Target");
    // Makes a Thin with or without a target and returns a handle, not a pointer, as one of these
    // objects is destroyed before the lists are used.
    auto thin = [&](const char* name, bool targeted) {
        engine::GameObject& object = s.create(name);
        auto& enemy = object.addComponent<game::LocalThin>();
        if (targeted) enemy.multiofftarget = &target;
        return engine::Handle<engine::GameObject>(&object);
    };
    auto chasing = thin("Chasing", true), idle = thin("Idle", false), resting = thin("Resting", true);
    engine::Handle<engine::GameObject> gone = thin("Gone", true);
    engine::Handle<engine::GameObject> plain = &s.create("Plain");
    s.endBuild();
    // Resting and Gone both have a target, so if they are passed over it is for being inactive or
    // destroyed.
    resting->setActive(false);
    gone->destroy();
    frames(1);
    // An active entry that is no Thin. Unlike "Plain" it is not passed over: listed first, it
    // hides the bar.
    engine::Handle<engine::GameObject> own = &canvas().gameObject();

    using List = std::vector<engine::Handle<engine::GameObject>>;
    struct Row {
        const char* what;
        List enemies;
        bool shown;
    };
    const Row rows[] = {
        {"none listed", {}, true},
        {"a chasing Thin", {chasing}, true},
        {"a Thin without a target", {idle}, false},
        {"a chasing Thin first", {chasing, idle}, true},
        {"a Thin without a target first", {idle, chasing}, false},
        {"the canvas's own object first", {own, chasing}, false},
        {"gone, resting and plain entries are passed over", {gone, resting, plain, chasing}, true},
        {"only entries passed over", {gone, resting, plain}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        games().enemyes = row.enemies;
        // Puts the bar up again for each row, so a row that hid it does not decide the next. All
        // eight rows take 16 frames, far less than the four seconds after which the first call
        // would hide it.
        canvas().ShowEnemyStatus("Thin", 50);
        frames(2);
        EXPECT_EQ(barShown(), row.shown);
    }
}

}  // namespace
