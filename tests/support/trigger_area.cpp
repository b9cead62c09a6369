/*
 * Builds a tagged trigger box in the active scene for an actor to touch, and counts the animator
 * triggers that the trace shows afterwards.
 */
#include "tests/support/trigger_area.h"

#include "engine/core/trace.h"
#include "engine/physics/box_collider.h"

namespace support {

engine::GameObject& triggerArea(engine::Scene& scene, const std::string& tag, engine::Vec2 at, engine::Vec2 size) {
    // The tag, trigger flag, size and position are all set before endBuild(), so the area is
    // complete when the build closes.
    scene.beginBuild();
    engine::GameObject& object = scene.create(tag + "Area");
    object.setTag(tag);
    auto& shape = object.addComponent<engine::BoxCollider>();
    shape.setTrigger(true);
    shape.setSize(size);
    object.transform().setPosition({at.x, at.y, 0});
    scene.endBuild();
    return object;
}

// `from` is an index into the collected events, usually their count before the action under test:
// with 12 events collected so far, passing 12 skips 0 to 11. Object and trigger names must both
// match.
int triggersFired(size_t from, const std::string& object, const std::string& trigger) {
    const auto& events = engine::Trace::collected();
    int count = 0;
    for (size_t i = from; i < events.size(); ++i)
        if (events[i].value("ev", "") == "trigger" && events[i].value("object", "") == object &&
            events[i].value("trigger", "") == trigger)
            ++count;
    return count;
}

}  // namespace support
