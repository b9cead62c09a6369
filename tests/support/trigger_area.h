#pragma once
// Contacts and animator triggers for the actor tests: a tagged trigger area made in a running
// scene, and how often a trigger was fired on an object since a point in the collected trace.

#include "engine/core/engine.h"

#include <cstddef>
#include <string>

namespace support {

// A trigger area with `tag`, centred at `at`, awake at once.
engine::GameObject& triggerArea(engine::Scene& scene, const std::string& tag, engine::Vec2 at, engine::Vec2 size);

// Trigger events for `trigger` on the object named `object`, from the trace event `from` on.
int triggersFired(size_t from, const std::string& object, const std::string& trigger);

}  // namespace support
