/*
 * Plays the win display without end: it stops game time, then repeats rounds of three flashes
 * followed by the win panel.
 */
#include "waves/director_model.h"

namespace game::waves {

engine::Routine winSequence(engine::Handle<engine::GameObject> allskyrocket,
                            engine::Handle<engine::GameObject> YouWin) {
    engine::Time::setTimeScale(0.0f);
    co_await engine::waitSeconds(0.5f);
    for (;;) {
        // Three flashes of 0.5 s on and 0.5 s off take 3 s, so the panel first shows 3.5 s after
        // the start.
        for (int flash = 0; flash < 3; ++flash) {
            show(allskyrocket, true);
            co_await engine::waitSeconds(0.5f);
            show(allskyrocket, false);
            co_await engine::waitSeconds(0.5f);
        }
        show(YouWin, true);
        // Set again in each round, so a time scale changed meanwhile goes back to zero.
        engine::Time::setTimeScale(0.0f);
        co_await engine::waitSeconds(0.5f);
    }
}

}  // namespace game::waves
