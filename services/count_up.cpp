/*
 * Steps a text from 0 up to a target, once a frame.
 */
#include "services/count_up.h"

#include "engine/core/time.h"
#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace game::services {

engine::Routine countUp(engine::Handle<engine::Text> text, int target, float seconds) {
    float elapsed = 0.0f;
    int shown = 0;
    engine::setText(text, "0");
    while (elapsed < seconds) {
        co_await engine::nextFrame();
        elapsed += engine::Time::unscaledDeltaTime();
        // Capped at 1, so a long last frame can't overshoot: target 200 over 2 seconds shows 100
        // after 1 second and 200 after 2.1.
        float share = std::min(elapsed / seconds, 1.0f);
        int now = static_cast<int>(std::trunc(static_cast<double>(target) * share));
        if (now != shown) engine::setText(text, std::to_string(shown = now));
    }
}

}  // namespace game::services
