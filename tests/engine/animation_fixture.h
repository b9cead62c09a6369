/*
 * Ties clip playback to frame numbers: frames() steps the scene, clips call the Recorder's
 * handlers, and the logged strings carry the frame count, so a test can compare a whole list of
 * calls. Time and Trace are static state shared between tests, which is why SetUp and TearDown
 * reset them. A test builds its hero first, with makeHero or by hand, and then runs frames.
 */
#pragma once
// A scene with one animated hero, a recorder of the handlers its clips call, and frame helpers.

#include "engine/animation/animator.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/trace.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace animtest {

// At this step a clip time of t seconds is reached in frame 60 * t after a start in frame 1: 0.2 s
// falls in frame 12.
constexpr float kFrame = 1.0f / 60.0f;

// Records clip events as "Handler:arg@frame" (integer handlers) or "Handler@frame", after a
// prefix that tells objects apart in a shared log.
class Recorder : public engine::Component {
public:
    // Without a log, log_ points at this object's own own_. With one, the caller's vector must
    // outlive the calls made to the handlers.
    explicit Recorder(std::vector<std::string>* log = nullptr, std::string prefix = "")
        : log_(log ? log : &own_), prefix_(std::move(prefix)) {
        // The name is captured by value, since the handlers outlive the loop variable.
        for (std::string name : {"Step", "Hit"})
            defineHandler(name, std::function<void(int)>([this, name](int value) {
                              log_->push_back(prefix_ + name + ":" + std::to_string(value) + "@" + frame());
                          }));
        for (std::string name : {"Beep", "Land"})
            defineHandler(name,
                          std::function<void()>([this, name] { log_->push_back(prefix_ + name + "@" + frame()); }));
    }
    // With a shared log this returns the entries of the other recorders too.
    const std::vector<std::string>& calls() const { return *log_; }

private:
    static std::string frame() { return std::to_string(engine::Time::frameCount()); }
    std::vector<std::string> own_;
    std::vector<std::string>* log_;
    std::string prefix_;
};

class AnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::reset();
        engine::Trace::collect(true);
    }
    void TearDown() override {
        // The scene goes first, while tracing is still open and the frame count still stands.
        scene.reset();
        engine::Trace::close();
        engine::Time::reset();
    }

    // Builds "Hero" with a recorder and an animator playing `controller`; `extra` adds children.
    engine::Animator& makeHero(std::shared_ptr<const engine::AnimatorController> controller,
                               const std::function<void(engine::GameObject&)>& extra = {}) {
        // The recorder is added before extra runs, so extra can already fetch it from the hero. A
        // null controller is accepted.
        scene->beginBuild();
        hero = &scene->create("Hero");
        recorder = &hero->addComponent<Recorder>();
        animator = &hero->addComponent<engine::Animator>();
        animator->setController(std::move(controller));
        if (extra) extra(*hero);
        scene->endBuild();
        return *animator;
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) scene->runFrame(kFrame);
    }

    int traced(const std::string& ev, const std::string& field, const std::string& value) const {
        int n = 0;
        // The kind is tested first, so the field is read only from events of that kind. A missing
        // field reads as an empty string and does not match a non-empty value.
        for (const auto& e : engine::Trace::collected())
            if (e.value("ev", "") == ev && e.value(field, "") == value) ++n;
        return n;
    }

    // Owns the objects behind the three pointers below. A test that replaces the scene must call
    // makeHero again before using them.
    std::unique_ptr<engine::Scene> scene = std::make_unique<engine::Scene>("Test");
    engine::GameObject* hero = nullptr;
    Recorder* recorder = nullptr;
    engine::Animator* animator = nullptr;
};

}  // namespace animtest
