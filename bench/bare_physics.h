#pragma once
// A plain Box2D world holding a copy of a scene's bodies and fixtures as they are at one moment:
// body types, poses, velocities and settings, shapes, sensor flags, and the same pairs allowed to
// collide (sensors with nothing, solids by their objects' layers). Once made it runs no engine
// code: it is what the physics of that moment costs on its own.

#include <box2d/box2d.h>

#include <array>
#include <cstdint>

namespace engine {
class Scene;
}

namespace bench {

class BareWorld {
public:
    // Copies the physics of `scene` as it stands.
    explicit BareWorld(engine::Scene& scene);

    // One step, with the engine's step length and iterations.
    void step();
    int bodyCount() const { return world_.GetBodyCount(); }

private:
    // The engine's layer table, copied: fixtures carry their layer (or none) in their user data.
    class LayerFilter : public b2ContactFilter {
    public:
        static constexpr uintptr_t kNoLayer = 0xFFFF;
        std::array<uint32_t, 32> touches{};  // bit b of touches[a]: layers a and b collide
        bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    };

    LayerFilter filter_;
    b2World world_;
};

// Fixed steps the engine runs in each 1/60 s frame, in turn: its accumulator of scaled time.
class StepClock {
public:
    int stepsThisFrame();

private:
    double accumulator_ = 0.0;
};

}  // namespace bench
