#pragma once
// A number on screen counting up from 0 to its value: the coin balance after free coins or a
// progress download, and the total score on the leaderboard.

#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace engine {
class Text;
}

namespace game::services {

// Shows 0, then the whole part of target × (time passed / seconds) as it grows, ending on
// target. Counts in real time, so it also runs on a paused screen. Start it on the component
// whose screen it belongs to: it ends with that component.
engine::Routine countUp(engine::Handle<engine::Text> text, int target, float seconds);

}  // namespace game::services
