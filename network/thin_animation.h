#pragma once
// The animation step that the host's Thin and its proxy share: an idle or run request sets the
// run float and is reported to the peer, an attack request fires the strike; each is skipped
// while the animator already plays the state it asks for, so a request is reported only when it
// changes what the Thin shows.

#include <string>

namespace engine {
class Animator;
}

namespace game {

// The network Thin's animator names, which the step compares and the templates carry.
inline constexpr const char* kThinIdleState = "RunThinIdle";
inline constexpr const char* kThinRunState = "RunThinRun";
inline constexpr const char* kThinAttackState = "RunthinAttacks";
inline constexpr const char* kThinRunFloat = "ThinRun";
inline constexpr const char* kThinAttackTrigger = "thinAttacks";

// Without an animator nothing happens; otherwise `current_animation` takes `name` and the row of
// `name` (idle "", "ThinRun", "thinAttacks"; any other changes nothing) runs, reporting through
// the session manager under `id`.
void stepThinAnimation(engine::Animator* animator, const std::string& id, const std::string& name,
                       std::string& current_animation);

}  // namespace game
