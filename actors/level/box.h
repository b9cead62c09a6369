#pragma once
// The level's treasure box, which the hero must keep whole: enemies' strikes and arrows wear
// its health down and push it, it blinks red with an alarm when nearly broken, heals slowly
// while nobody strikes it, and at 0 it disappears and the "box destroyed" panel ends the level.

#include "actors/level/brumstat.h"
#include "engine/core/engine.h"

#include <string>

namespace engine {
class Animator;
class Rigidbody;
class SpriteRenderer;
}  // namespace engine

namespace game {

class box : public engine::Component {
public:
    bool isBlinking = false;
    bool isLowHealth = false;
    bool showHealthBar = true;
    bool underAttack = false;
    float healthBarTimer = 0.0f;
    engine::Handle<engine::GameObject> boxAlert;  // the "box destroyed" panel
    std::string boxhitting;                       // sound of a hit
    std::string boxabtdes;                        // alarm: about to be destroyed
    engine::Handle<engine::GameObject> boxhealthbar;
    Boxstat boxstat;
    engine::Handle<engine::SpriteRenderer> boxSprite;
    engine::Handle<engine::Animator> boxAnimator;
    engine::Handle<engine::Rigidbody> boxBody;

    // The level is lost: from the frame the box breaks until a box starts again.
    static inline bool BoxDestoryed = false;

    static constexpr float kLowHealth = 10.0f;
    static constexpr float kHealPerSecond = 0.3f;
    static constexpr float kHealthBarSeconds = 10.0f;

    box();

    void tryagain();
    void goTomenu();
    void boxcrashsfx() {}

    void onStart() override;
    void onUpdate() override;
    void onTriggerBegin(engine::Collider& other) override;
    void onTriggerEnd(engine::Collider& other) override;
    void onDisable() override { isBlinking = false; }  // its blink routine ends with it
    void describe(nlohmann::json& probe) const override;

private:
    void healStep();
    engine::Routine blink();
};

}  // namespace game
