#pragma once
// A match of the session tests with the game's network heroes: the local hero "idA" standing on
// a ground at spawn point 0, the remote hero "idB" at spawn point 1, the walk's limit markers,
// the touch buttons' latches, and the test socket playing the host, which hears everything the
// heroes report.

#include "actors/hero/multi_button_manager.h"
#include "engine/animation/animator.h"
#include "network/player_manager.h"
#include "tests/network/session_arena.h"
#include "tests/support/log_capture.h"

#include <string>
#include <vector>

namespace nethero {

class HeroArena : public nettest::SessionArena {
protected:
    static constexpr float kGroundTop = -0.15f;  // the spawn points' heroes stand on it
    static constexpr float kMinX = -10.0f, kMaxX = 10.0f;

    void SetUp() override;

    // The match without JOIN_SUCCESS: only the remote hero is there.
    bool remoteOnly = false;

    game::PlayerManager& local() const;
    game::PlayerManager& remote() const;
    engine::Animator& animatorOf(const game::PlayerManager& hero) const;

    game::multiButtonManager& buttons() const;
    void press(game::HeroButton button);
    bool raised(game::HeroButton button) const;
    void hold(float horizontal);

    // One physics step of `hero` alone, as the engine runs it.
    void physicsStep(game::PlayerManager& hero);
    // Frames covering `seconds` of game time.
    void play(float seconds);

    // What reached the host since the last call, waiting for at least `expected`; only those
    // whose message name is `name` when one is given.
    std::vector<std::string> heard(const std::string& name = "", size_t expected = 0);

    testsupport::LogCapture log;
};

// Those of `datagrams` whose message name is `name`.
std::vector<std::string> named(const std::vector<std::string>& datagrams, const std::string& name);
// The datagram's fields after its name.
std::string payloadOf(const std::string& datagram);

}  // namespace nethero
