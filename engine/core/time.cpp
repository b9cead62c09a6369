/*
 * Holds the one shared clock state; a new time scale is raised to at least 0 and traced only if it
 * differs.
 */
#include "engine/core/time.h"

#include "engine/core/trace.h"

namespace engine {

Time::State& Time::state() {
    static State s;
    return s;
}

void Time::reset() { state() = State{}; }

void Time::setTimeScale(float scale) {
    if (scale < 0.0f) scale = 0.0f;
    State& s = state();
    if (s.timeScale == scale) return;
    s.timeScale = scale;
    if (Trace::enabled()) Trace::event("timescale", {{"value", scale}});
}

}  // namespace engine
