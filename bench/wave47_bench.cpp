// The heaviest wave of the fifty-wave levels, three ways: the whole game frame, the bare Box2D
// physics of the same bodies, and the drawing of the frame by SDL's software renderer at the
// logical view's 1280x720, as a window without a graphics card draws it.
#include "bench/bare_physics.h"
#include "bench/wave47_level.h"
#include "engine/core/engine.h"
#include "engine/render/painter.h"
#include "engine/render/render_system.h"
#include "engine/render/view.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

// Counts the fixed steps the scene's physics runs.
class StepCounter : public engine::SceneSystem {
public:
    explicit StepCounter(engine::Scene& scene) : SceneSystem(scene) {}
    void fixedStep(float) override { ++steps; }
    long steps = 0;
};

Wave47Level& level() {
    static Wave47Level shared;
    return shared;
}

// Runs the level on until it is live again, building it afresh when it no longer is.
void keepLive(Wave47Level& l) {
    if (!l.live()) l.rebuild();
}

void addCounts(benchmark::State& state, const LevelCounts& sum, long frames) {
    const auto avg = [frames](double total) { return benchmark::Counter(total / static_cast<double>(frames)); };
    state.counters["enemies"] = avg(sum.enemies);
    state.counters["bottles"] = avg(sum.bottles);
    state.counters["projectiles"] = avg(sum.projectiles);
    state.counters["effects"] = avg(sum.effects);
}

void add(LevelCounts& sum, const LevelCounts& c) {
    sum.enemies += c.enemies;
    sum.bottles += c.bottles;
    sum.projectiles += c.projectiles;
    sum.effects += c.effects;
}

void BM_GameFrameWave47(benchmark::State& state) {
    Wave47Level& l = level();
    l.rebuild();
    LevelCounts sum;
    long steps = 0, frames = 0;
    for (auto _ : state) {
        // A frame that ends the live play (the hero or the box falls) is played again on a
        // fresh level, so every frame timed is one of live play from start to end.
        double seconds = 0;
        do {
            keepLive(l);
            auto& counter = l.scene().system<StepCounter>();
            const long before = counter.steps;
            const auto start = Clock::now();
            l.frame();
            seconds = std::chrono::duration<double>(Clock::now() - start).count();
            steps += counter.steps - before;
        } while (!l.live());
        state.SetIterationTime(seconds);
        add(sum, l.counts());
        ++frames;
    }
    addCounts(state, sum, frames);
    state.counters["physics_steps"] = benchmark::Counter(static_cast<double>(steps) / frames);
}

// Box2D lets a body at rest fall asleep after half a second; the scene's own bodies are kept
// awake by the moves of their objects. So the copy is made again, from the level played on,
// more often than that.
constexpr int kFramesPerCopy = 15;

void BM_BarePhysicsWave47(benchmark::State& state) {
    Wave47Level& l = level();
    l.rebuild();
    auto world = std::make_unique<BareWorld>(l.scene());
    StepClock clock;
    long steps = 0, frames = 0, bodies = 0;
    for (auto _ : state) {
        if (++frames % kFramesPerCopy == 0) {
            for (int i = 0; i < kFramesPerCopy; ++i) {
                keepLive(l);
                l.frame();
            }
            world = std::make_unique<BareWorld>(l.scene());
        }
        const int n = clock.stepsThisFrame();
        const auto start = Clock::now();
        for (int i = 0; i < n; ++i) world->step();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        steps += n;
        bodies += world->bodyCount();
    }
    state.counters["bodies"] = benchmark::Counter(static_cast<double>(bodies) / frames);
    state.counters["physics_steps"] = benchmark::Counter(static_cast<double>(steps) / frames);
}

void BM_DrawWave47(benchmark::State& state) {
    Wave47Level& l = level();
    l.rebuild();
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, engine::View::kWidth, engine::View::kHeight, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        state.SkipWithError("no software renderer");
        return;
    }
    {
        engine::Painter painter(renderer);
        for (auto _ : state) {
            state.PauseTiming();
            keepLive(l);
            l.frame();
            state.ResumeTiming();
            l.scene().system<engine::RenderSystem>().draw(painter);
            SDL_RenderPresent(renderer);
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

BENCHMARK(BM_GameFrameWave47)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_BarePhysicsWave47)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawWave47)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
