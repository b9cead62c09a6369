// Routines: first part at once, game-time waits, held at time scale 0, ended by deactivation
// and destroy, never resumed on a freed object; futures completed by a service.
#include "engine/core/engine.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Drives routines frame by frame and reads their progress from the counters of the component that
// owns them. The fixture builds one object with one Stepper; a test starts routines on it, runs
// frames of 1/60 s and then compares the step count or the number of routines left in the scene.
// Tests may change the time scale, so the tear-down sets it back to 1.
class Stepper : public Component {
public:
    int steps = 0;
    bool reachedEnd = false;

    Routine countEvery(float seconds) {
        for (;;) {
            // Counts once at the start and once after each finished wait, so the total is one more
            // than the waits completed.
            ++steps;
            co_await waitSeconds(seconds);
        }
    }
    Routine switchSelfOff() {
        ++steps;
        gameObject().setActive(false);
        ++steps;  // still runs to its next wait
        co_await nextFrame();
        reachedEnd = true;
    }
    // The future is taken by value and lives in the routine's own frame, yet completing the
    // caller's copy reaches it. The target of out must still exist when the answer arrives.
    Routine awaitAnswer(Future<int> answer, int* out) {
        *out = co_await answer;
        reachedEnd = true;
    }
};

class RoutineTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::reset();
        scene.beginBuild();
        object = &scene.create("owner");
        stepper = &object->addComponent<Stepper>();
        scene.endBuild();
    }
    void TearDown() override { Time::setTimeScale(1.0f); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) scene.runFrame(1.0f / 60.0f);
    }

    Scene scene{"test"};
    GameObject* object = nullptr;
    Stepper* stepper = nullptr;
};

TEST_F(RoutineTest, FirstPartRunsInsideTheStartingCall) {
    stepper->startRoutine(stepper->countEvery(0.5f));
    EXPECT_EQ(stepper->steps, 1);
}

TEST_F(RoutineTest, WaitsCountGameTimeAndHoldAtTimeScaleZero) {
    stepper->startRoutine(stepper->countEvery(0.5f));
    frames(29);
    EXPECT_EQ(stepper->steps, 1);
    frames(1);  // 30 frames of 1/60 s = 0.5 s
    EXPECT_EQ(stepper->steps, 2);

    Time::setTimeScale(0.0f);
    frames(600);
    EXPECT_EQ(stepper->steps, 2);

    Time::setTimeScale(2.0f);
    frames(15);
    // At double speed 15 frames give 15 * 2 / 60 = 0.5 s of game time, one more full wait.
    EXPECT_EQ(stepper->steps, 3);
}

TEST_F(RoutineTest, DeactivationEndsRoutinesForGood) {
    stepper->startRoutine(stepper->countEvery(0.1f));
    frames(6);
    int before = stepper->steps;
    object->setActive(false);
    frames(60);
    object->setActive(true);
    // A routine that had only been paused would take about ten more steps in this second.
    frames(60);
    EXPECT_EQ(stepper->steps, before);
    EXPECT_EQ(scene.routineCount(), 0u);
}

TEST_F(RoutineTest, AStepThatSwitchesItsOwnObjectOffRunsToItsNextWait) {
    stepper->startRoutine(stepper->switchSelfOff());
    EXPECT_EQ(stepper->steps, 2);
    frames(5);
    EXPECT_FALSE(stepper->reachedEnd);
    EXPECT_EQ(scene.routineCount(), 0u);
}

TEST_F(RoutineTest, DestroyEndsRoutinesAndNothingResumesOnTheFreedObject) {
    // Each wait of 0.05 s lasts three frames, so many routines of one object fall due together.
    for (int i = 0; i < 300; ++i) stepper->startRoutine(stepper->countEvery(0.05f));
    frames(3);
    EXPECT_EQ(scene.routineCount(), 300u);
    object->destroy();
    frames(10);  // ASan would catch a resume on freed memory
    EXPECT_EQ(scene.routineCount(), 0u);
}

TEST_F(RoutineTest, RoutinesCannotStartOnAnInactiveObject) {
    object->setActive(false);
    EXPECT_FALSE(stepper->startRoutine(stepper->countEvery(1.0f)));
    // The routine was already created as the argument, so a count of 0 shows that its body runs
    // only once startRoutine accepts it.
    EXPECT_EQ(stepper->steps, 0);
}

TEST_F(RoutineTest, StopOneRoutineLeavesTheOthers) {
    RoutineId first = stepper->startRoutine(stepper->countEvery(0.1f));
    stepper->startRoutine(stepper->countEvery(0.1f));
    stepper->stopRoutine(first);
    frames(6);
    EXPECT_EQ(stepper->steps, 3);  // two first parts and one step of the survivor
}

TEST_F(RoutineTest, AFutureResumesItsRoutineInTheNextRoutinePhase) {
    Future<int> answer;
    int received = 0;
    stepper->startRoutine(stepper->awaitAnswer(answer, &received));
    frames(3);
    EXPECT_FALSE(stepper->reachedEnd);
    answer.complete(42);
    frames(1);
    EXPECT_TRUE(stepper->reachedEnd);
    EXPECT_EQ(received, 42);
}

TEST_F(RoutineTest, AnAnswerForAnObjectThatIsGoneIsDropped) {
    Future<int> answer;
    int received = 0;
    stepper->startRoutine(stepper->awaitAnswer(answer, &received));
    object->destroy();
    // This frame removes the object together with its waiting routine, so the answer completed
    // next has nobody to resume and the local value stays 0.
    frames(1);
    answer.complete(7);  // nobody waits any more
    frames(2);
    EXPECT_EQ(received, 0);
}

}  // namespace
