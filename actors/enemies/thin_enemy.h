#pragma once
// Thin: the sword-carrying melee enemy on the object tagged "Thin". It runs at the hero, stops
// within sword range and strikes, strikes the treasure box it touches, can be grabbed and
// carried, and blinks out of sight after dying before it gives itself back to the pool.

#include "actors/enemies/enemy_model.h"

#include <string>

namespace game {

class ThinEnemy : public EnemyModel {
public:
    // --- set by the scene: sound clips ---
    std::string playerbulletSF, thinsword, drawthinSword, thindeadsf;

    // --- own state ---
    bool thingrabbed = false;         // held by the hero's grab
    bool ThinReadyforAttack = false;  // the attack decision holds
    bool isHurt = false;              // the hurt clip holds Thin still
    bool touchingBox = false;         // Thin touches the treasure box

    static const EnemyValues kValues;

    // The first Thin found in the scene, kept until it is destroyed (a Thin back in the pool
    // is only switched off).
    static ThinEnemy* Instance() { return instance_.get(); }

    ThinEnemy();

    // --- animation events ---
    void thinisdamageAnim(int thindam);
    void thinSwordmoves();
    void drawThinSword();
    void thindeadSf();

    void onEnable() override;
    void onUpdate() override;
    void onTriggerBegin(engine::Collider& other) override;
    void onTriggerStay(engine::Collider& other) override;
    void onTriggerEnd(engine::Collider& other) override;
    void describe(nlohmann::json& probe) const override;

    // Parts of the frame step, in the order it runs them.
    void ThinDeathCheck();
    void ThinMovement();
    void ThinAttackCheck();
    engine::Routine BlinkAndPool();

private:
    static inline engine::ClassInstance<ThinEnemy> instance_;
};

}  // namespace game
