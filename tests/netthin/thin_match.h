#pragma once
// The session arena with ground and the match's own enemies (the pool of scenes/gameplay and
// the real Thin templates), for the tests of the host's Thin, its proxy and the canvas.

#include "network/local_thin.h"
#include "network/net_thin.h"
#include "tests/network/session_arena.h"

#include <string>
#include <vector>

namespace netthin {

inline constexpr float kGroundTop = -3;

class ThinMatch : public nettest::SessionArena {
protected:
    void SetUp() override;

    engine::Scene& scene() const { return *engine::SceneManager::active(); }
    // The host's Thin switched on by the match set-up, where its template stands.
    game::LocalThin& spawnThin();
    // The local hero (a match must have started) moved to x at the height of a standing Thin.
    void placeHero(float x);
    engine::GameObject& hero() const { return *session().myPlayer; }

    // A trigger area with `tag` over the Thin's hit box, for `steps` frames, then gone.
    engine::GameObject& area(const std::string& tag, engine::Vec2 at, engine::Vec2 size = {0.4f, 0.4f});
    void touchFor(const game::LocalThin& thin, const std::string& tag, int frameCount);
    void touch(const game::LocalThin& thin, const std::string& tag) { touchFor(thin, tag, 2); }
    static engine::Vec2 hitBoxCentre(const game::LocalThin& thin);

    // How often `trigger` was fired on `object` since the last mark.
    int fired(const std::string& object, const std::string& trigger) const;
    void markTrace();
    // The ENEMY_ANIMATION datagrams that reached the test host since the last call.
    std::vector<std::string> enemyAnimations();

private:
    size_t traceMark_ = 0;
};

}  // namespace netthin
