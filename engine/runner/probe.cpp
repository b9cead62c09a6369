/*
 * Turns a scene object into a JSON record and writes that record to the trace for an object looked
 * up by name.
 */
#include "engine/runner/probe.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/trace.h"

namespace engine {

nlohmann::json probeObject(const GameObject& object) {
    Vec3 p = object.transform().position();
    nlohmann::json probe = {{"name", object.name()},
                            {"tag", object.tag()},
                            {"active", object.activeInHierarchy()},
                            {"x", p.x},
                            {"y", p.y}};
    // Runs after the common keys are set, so a component that assigns one of them replaces its
    // value.
    for (const auto& component : object.components()) component->describe(probe);
    return probe;
}

void traceProbe(const std::string& objectName) {
    // With tracing off, neither the lookup nor any describe() call happens.
    if (!Trace::enabled()) return;
    Scene* scene = SceneManager::active();
    const GameObject* object = scene ? scene->findIncludingInactive(objectName) : nullptr;
    nlohmann::json probe = object ? probeObject(*object) : nlohmann::json{{"name", objectName}, {"found", false}};
    probe["ev"] = "probe";
    Trace::write(std::move(probe));
}

}  // namespace engine
