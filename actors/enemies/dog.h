#pragma once
// Dog: the fast biting enemy on the object tagged "Dog". It runs at the hero, stands while the
// hero is in its sight area or within bite range, bites and barks. It cannot be grabbed; a
// strong strike throws it by an impulse.

#include "actors/enemies/enemy_model.h"
#include "actors/enemies/sight_area.h"

#include <string>

namespace game {

class dog : public EnemyModel {
public:
    // --- set by the scene: sound clips ---
    std::string dogbarking, bullethitssound;

    // --- own state ---
    bool dogReadyforAttack = false;  // the hero is within bite range, or in the sight area
    bool isHurt = false;             // a hurt holds the dog still
    bool isAttacking = false;        // the bite clip holds the dog still
    float attackCooldown = 0;        // longest the attack lock lasts, drawn at enable
    float cooldownTimer = 0;         // time spent in the attack lock

    static const EnemyValues kValues;

    // The first dog found in the scene, kept until it is destroyed (one back in the pool is
    // only switched off).
    static dog* Instance() { return instance_.get(); }

    dog();

    // --- animation events ---
    void doghurtAnim(int hurt);
    void dogAttackingAnim(int dogattack);

    void onEnable() override;
    void onUpdate() override;
    void onTriggerBegin(engine::Collider& other) override;
    void onTriggerEnd(engine::Collider& other) override;
    void describe(nlohmann::json& probe) const override;

    // Parts of the frame step, in the order it runs them.
    void DogDeathCheck();
    void DogMovement();
    void DogAttackCheck();

private:
    static inline engine::ClassInstance<dog> instance_;
};

// The dog's sight: while the hero is inside, the dog it belongs to stands. Its contacts come
// in the physics step, before the frame step; the attack decision later in the frame works
// the flag out again from the distance, so in a frame without a physics step the dog creeps on.
class dogSight : public SightArea<dog> {
protected:
    void heroContact(dog& owner, HeroContact contact) override {
        owner.dogReadyforAttack = contact != HeroContact::Leaves;
    }
};

}  // namespace game
