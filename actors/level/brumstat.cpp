/*
 * New health values only move a bar's target share; the frame step then eases the image toward it.
 */
#include "actors/level/brumstat.h"

#include "engine/ui/image.h"

#include <algorithm>

namespace game {

// std::clamp is undefined when the upper bound lies below the lower, so a negative maximum counts
// as 0.
float clampHealth(float value, float max) { return std::clamp(value, 0.0f, std::max(max, 0.0f)); }

float HealthBarModel::Map(float value, float fromLow, float fromHigh, float toLow, float toHigh) {
    return (value - fromLow) * (toHigh - toLow) / (fromHigh - fromLow) + toLow;
}

void HealthBarModel::showValue(float value) {
    // 20 of 50 gives a target of 0.4; the test also keeps Map from dividing by 0.
    fillTarget = maxValue_ > 0.0f ? Map(value, 0.0f, maxValue_, 0.0f, 1.0f) : 0.0f;
}

void HealthBarModel::onUpdate() {
    engine::Image* image = fillImage();
    if (!image || image->fillAmount() == fillTarget) return;
    image->setFillAmount(engine::math::lerp(image->fillAmount(), fillTarget, engine::Time::deltaTime() * fillSpeed));
}

}  // namespace game
