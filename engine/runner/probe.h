#pragma once
// What a probe of an object reports: name, tag, active, world x and y, and whatever each of its
// components adds through describe() (a body its velocity, an animator its state).

#include <nlohmann/json.hpp>

#include <string>

namespace engine {

class GameObject;

nlohmann::json probeObject(const GameObject& object);

// Writes {"ev":"probe",...} for the first object of that name in the active scene, active or
// not; {"ev":"probe","name":...,"found":false} when there is none.
void traceProbe(const std::string& objectName);

}  // namespace engine
