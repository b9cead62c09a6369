#pragma once
// The Hell Muzzi's homing arrow: a pooled object that flies nose first along its own up axis,
// turning toward the hero, until it meets one of its stop tags or the ground. It is not stopped
// by leaving the view.

#include "engine/core/engine.h"

#include <string>

namespace engine {
class Rigidbody;
}

namespace game {

class MuzziHellBullet : public engine::Component {
public:
    std::string MHarrowhit;  // sound clip, played where the arrow stops
    float bulletSpeed = 6;
    float turnSpeed = 300;                     // degrees per second at full deflection
    engine::Handle<engine::GameObject> target;  // the hero, found at the first activation
    engine::Handle<engine::Rigidbody> body;

    void onStart() override;
    void onPhysicsStep() override;
    void onTriggerBegin(engine::Collider& other) override;

private:
    void stop();
};

}  // namespace game
