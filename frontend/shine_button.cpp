/*
 * Two tweens start each other on completion: the timed sweep to Offset, then the jump back that
 * leads into the next sweep.
 */
#include "frontend/shine_button.h"

#include "engine/ui/tween.h"
#include "engine/ui/ui_element.h"

namespace game {

void Shinebutton::startShine() {
    engine::UiElement* element = shine.get();
    if (!element) return;
    float pause = engine::Random::range(MinDelay, MaxDelay);
    scene().system<engine::TweenSystem>().moveAnchoredX(
        *element, Offset,
        engine::TweenOptions(Speed).after(pause).withEase(engine::Ease::Linear).then([this] { restartShine(); }, lifeToken()));
}

void Shinebutton::restartShine() {
    engine::UiElement* element = shine.get();
    if (!element) return;
    // Zero duration makes this a jump; the first sweep has none before it and starts where the
    // shine was placed.
    scene().system<engine::TweenSystem>().moveAnchoredX(*element, -Offset,
                                                        engine::TweenOptions(0).then([this] { startShine(); }, lifeToken()));
}

}  // namespace game
