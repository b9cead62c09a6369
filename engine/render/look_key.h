#pragma once
// Animation keys for sprites, for an animation clip's keyed actions on a child object:
//   clip.addAction(0.25f, "Body", engine::lookKey("HeroKick"));
// The key does nothing on an object without a sprite renderer.

#include "engine/core/math.h"

#include <functional>
#include <string>

namespace engine {

class GameObject;

std::function<void(GameObject&)> lookKey(std::string look);
std::function<void(GameObject&)> tintKey(Color tint);
std::function<void(GameObject&)> visibleKey(bool visible);

}  // namespace engine
