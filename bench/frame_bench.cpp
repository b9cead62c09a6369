// Times one headless frame of a scene of N objects, each with a body, a trigger collider,
// an animator and a component with a frame step and a routine.
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"

#include <benchmark/benchmark.h>

namespace {

// Stands in for a small gameplay script: the update moves the object and feeds its animator, while
// the routine turns it round every quarter second.
class Walker : public engine::Component {
public:
    int ticks = 0;
    void onStart() override { startRoutine(pace()); }
    void onUpdate() override {
        transform().translateSelf({0.5f * engine::Time::deltaTime(), 0});
        if (auto* animator = gameObject().getComponent<engine::Animator>()) animator->setFloat("Run", 1.0f);
    }

private:
    engine::Routine pace() {
        // The loop has no exit. co_await hands control back to the engine on each pass, so without
        // the wait this would spin forever inside one frame.
        for (;;) {
            ++ticks;
            co_await engine::waitSeconds(0.25f);
            transform().setTurned(!transform().turned());
        }
    }
};

std::shared_ptr<engine::AnimatorController> walkerController() {
    auto idle = std::make_shared<engine::AnimationClip>(1.0f, true);
    auto run = std::make_shared<engine::AnimationClip>(0.5f, true);
    run->addEvent(0.25f, "Step", 1);
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->addFloat("Run", 0.0f);
    controller->addState("Idle", idle);
    controller->addState("Run", run);
    // Walker sets Run to 1, above 0.5, so an animator in Idle moves to Run on its next step. No
    // transition leads back.
    controller->addTransition("Idle", "Run").ifGreater("Run", 0.5f);
    return controller;
}

void BM_HeadlessFrame(benchmark::State& state) {
    // The clock is static and this function runs more than once, with 10, 100 and 1000 objects, so
    // each run resets it first.
    engine::Time::reset();
    auto controller = walkerController();
    engine::Scene scene("Bench");
    scene.beginBuild();
    int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        engine::GameObject& object = scene.create("Walker");
        // Rows of 40, one unit apart and 3 units between rows: i = 85 lands in column 5, row 2, at
        // (5, 6).
        object.transform().setPosition({static_cast<float>(i % 40), static_cast<float>(i / 40) * 3.0f, 0});
        auto& body = object.addComponent<engine::Rigidbody>();
        body.setGravityScale(0.0f);
        auto& box = object.addComponent<engine::BoxCollider>();
        box.setTrigger(true);
        box.setSize({0.8f, 1.6f});
        // One controller serves all the animators; each keeps its own state and parameter values.
        object.addComponent<engine::Animator>().setController(controller);
        object.addComponent<Walker>();
    }
    scene.endBuild();
    scene.runFrame(1.0f / 60.0f);  // set-up steps out of the timing

    for (auto _ : state) scene.runFrame(1.0f / 60.0f);
    state.counters["objects"] = count;
    state.SetItemsProcessed(state.iterations() * count);
}

BENCHMARK(BM_HeadlessFrame)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
