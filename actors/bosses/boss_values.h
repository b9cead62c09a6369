#pragma once
// The constants that set one boss apart from another in the shared boss model: the names its
// state request accepts and what each starts, its ordered attack rules, the states it walks in,
// its follow-up wait, which hits count toward its hurt reaction, its health, speed and the names
// of its states. Each boss class keeps one table of these beside its own code, and a table of
// what its animation events do (BossEvent).

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace game {

// A set of a boss's StateBehaviour values, one bit each.
using BossStates = std::uint32_t;
inline constexpr BossStates kEveryState = ~BossStates{0};

template <class... State>
constexpr BossStates statesOf(State... members) {
    return ((BossStates{1} << static_cast<int>(members)) | ... | BossStates{0});
}

enum class BossRequestKind : std::uint8_t {
    Idle,         // stops the chase, shows the idle pose
    Walk,         // shows the walk
    CloseAttack,  // an action the spawn smoke holds back
    OtherAction,  // an action the spawn smoke does not hold back
    Death,        // the death animation
};

// One name the state request accepts. It is refused while the animator already shows
// `testedState` (the name itself when none is given), while an action holds the lock, and under
// the row's own conditions; otherwise it sets `state` and, for an action, runs its routine.
struct BossRequest {
    const char* name;
    BossRequestKind kind;
    int state;                        // the StateBehaviour value it sets
    const char* trigger = nullptr;    // actions: fired as the action starts
    const char* testedState = nullptr;
    bool resetsTrigger = false;       // actions: the trigger is reset as the lock ends
    bool colliderAttack = false;      // holds the shorter lock and ends the ready-for-attack flag
    bool refusedWhileDead = false;
    bool refusedWhileLaughing = false;
    bool setsChasing = false;         // walk: the chase may move the boss again

    const char* shownAs() const { return testedState ? testedState : name; }
};

// One rule of the attack decision, tried in order every frame. When the ready flag, distance and
// state allow it, the rule may clear the ready flag, then asks for the idle state and then for
// its requests in order.
struct BossRule {
    bool needsReady = false;
    float within = -1;  // abs(heroDx) <= within; negative: at any distance
    float beyond = -1;  // abs(heroDx) > beyond; negative: at any distance
    BossStates skippedIn = 0;
    bool clearsReady = false;
    std::array<const char*, 2> requests{};  // nullptr ends the list
};

struct BossValues {
    // Health at enable: the low value in the level that weakens the bosses, the high one elsewhere.
    float lowHealth = 0;
    float highHealth = 0;
    float speed = 0;  // units per second
    // Member names of the StateBehaviour enumeration in value order. IDLE is 0 and WALK 1, the
    // attacks follow, and LAUGH, HURT and DEAD are the last three.
    std::span<const char* const> stateNames;
    std::span<const BossRequest> requests;
    std::span<const BossRule> rules;
    BossStates walksIn = 0;          // the chase moves the boss only in these states
    float resumeWalkWait = 1;        // seconds before a follow-up asks for the walk again
    BossStates resumeWalkIn = 0;     // the states in which the chase starts that follow-up
    bool strikesCount = true;        // the hero's strikes count toward the hurt reaction, not only stones
    bool laughStopsChase = false;    // the laugh check stops the chase before it asks for the laugh

    int laughState() const { return static_cast<int>(stateNames.size()) - 3; }
    int hurtState() const { return static_cast<int>(stateNames.size()) - 2; }
    int deadState() const { return static_cast<int>(stateNames.size()) - 1; }
};

// What an animation event does for one of its values: a sound clip of the boss's own (a member of
// Boss) or a method of the boss (its shake, the rock hit).
template <class Boss>
struct BossCue {
    std::string Boss::*clip = nullptr;
    void (Boss::*call)() = nullptr;
};

// One value of an animation-event handler that the boss's clips call by name; its cues run in
// order. A value with no row does nothing.
template <class Boss>
struct BossEvent {
    const char* handler;
    int value;
    std::array<BossCue<Boss>, 3> cues{};
};

}  // namespace game
