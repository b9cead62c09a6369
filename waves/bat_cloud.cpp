/*
 * Moves the cloud along its drift in proportion to frame time and deactivates it once its age
 * reaches lifeTime.
 */
#include "waves/bat_cloud.h"

namespace game {

void BatCloud::onUpdate() {
    const float dt = engine::Time::deltaTime();
    age += dt;
    engine::Transform& t = transform();
    engine::Vec3 p = t.position();
    t.setPosition({p.x + drift.x * dt, p.y + drift.y * dt, p.z});
    if (age >= lifeTime) gameObject().setActive(false);
}

}  // namespace game
