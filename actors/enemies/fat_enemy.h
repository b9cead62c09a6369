#pragma once
// Fat: the slow, heavy melee enemy on the object tagged "Fat". It swings its mace at mid range
// and lunges with its stomach up close, can be grabbed and carried, and lies dead for seven
// seconds; a hero touching the dead body sets off a spring and its second death clip.

#include "actors/enemies/enemy_model.h"
#include "actors/enemies/sight_area.h"

#include <string>

namespace game {

class FatEnemy : public EnemyModel {
public:
    // --- set by the scene ---
    std::string fatmacemoves, macehitground, PlayerBulletHits, fatlanding, fatyell, fatFalls, fatstomachspring;
    // The stomach attack's hit area; its clip shows it, this class only switches it off.
    engine::Handle<engine::GameObject> stomachCol;

    // --- own state ---
    bool isGrabbed = false;          // held by the hero's grab
    bool FatReadyforAttack = false;  // the mace decision holds
    bool isAttacking = false;        // an attack clip holds Fat still
    float attackCooldown = 0;        // longest the attack lock lasts, drawn at enable
    float cooldownTimer = 0;         // time spent in the attack lock
    bool heroOnBody = false;         // the hero touches the dead Fat
    bool deathStarted = false;       // the death step has run since a death; never cleared

    bool Fatisdead() const { return isDead; }
    void Fatisdead(bool dead) { isDead = dead; }

    static const EnemyValues kValues;

    // The first Fat found in the scene, kept until it is destroyed (one back in the pool is
    // only switched off).
    static FatEnemy* Instance() { return instance_.get(); }

    FatEnemy();

    // --- animation events ---
    void FatAttackAnim(int mace);
    void StomachAttackAnim(int stomachAttack);
    void FatHurtAnim(int hurt);
    void BulletHits();
    void fatFall();

    // The hero's body touching Fat, as the area round the body tells it.
    void heroAtBody(HeroContact contact);

    void onEnable() override;
    void onUpdate() override;
    void onTriggerBegin(engine::Collider& other) override;
    void onTriggerStay(engine::Collider& other) override;
    void onTriggerEnd(engine::Collider& other) override;
    void describe(nlohmann::json& probe) const override;

    // Parts of the frame step, in the order it runs them.
    void FatSecondDeathCheck();
    void FatDeathCheck();
    void FatMovement();
    void FatAttackCheck();

protected:
    void ReturnToPool() override;

private:
    void hideStomach();

    static inline engine::ClassInstance<FatEnemy> instance_;
};

// The trigger round Fat's body. Fat's hit box and the hero's body are both solid and make no
// contacts of their own, so this child area hands the hero's touch to its Fat.
class FatBodyArea : public SightArea<FatEnemy> {
protected:
    void heroContact(FatEnemy& fat, HeroContact contact) override { fat.heroAtBody(contact); }
};

}  // namespace game
