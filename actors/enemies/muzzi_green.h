#pragma once
// The Green Muzzi on the object tagged "MuzziGreen": the slingshot enemy. It walks toward the
// hero while the hero is 30 units or more away; nearer, it stands with its attack animation on,
// whose clip slings a pooled "MGbullet" stone straight along its facing. MuzziGreenSight sits on
// its child trigger area.

#include "actors/enemies/enemy_model.h"
#include "actors/enemies/sight_area.h"

#include <string>

namespace game {

class MuzziGreen : public EnemyModel {
public:
    // --- set by the scene ---
    engine::Handle<engine::GameObject> MGShootingpos;  // where the stones appear
    std::string MGdeadSF, holdpalakhSF, shootbulletSF, playerbulletSF;

    // --- own state ---
    bool MGgrabbed = false;         // held by the hero's grab
    bool MGReadyforAttack = false;  // attacking, or the hero is in sight: the chase stands still
    bool isHurt = false;            // the hurt clip holds it still
    bool isAttacking = false;       // the attack clip holds it still

    static const EnemyValues kValues;

    // The first Green Muzzi found in the scene, kept until it is destroyed.
    static MuzziGreen* Instance() { return instance_.get(); }

    MuzziGreen();

    // --- animation events ---
    // 0: the sling is drawn; 1: the stone leaves. Every call stops the body.
    void MHShootingEvent(int MGshoot);
    void MGAttackAnim(int MGattack);
    void MGisdamageAnim(int MGdamage);
    void MGHurtAnim(int hurt);
    void MGdeadsf();

    void onEnable() override;
    void onUpdate() override;
    void onTriggerBegin(engine::Collider& other) override;
    void onTriggerStay(engine::Collider& other) override;
    void onTriggerEnd(engine::Collider& other) override;
    void describe(nlohmann::json& probe) const override;

    // Parts of the frame step, in the order it runs them.
    void MGDeathCheck();
    void MGMovement();
    void MGAttackCheck();

private:
    void slingStone();

    static inline engine::ClassInstance<MuzziGreen> instance_;
};

// The Green's sight: the hero's body inside it makes its own Green ready for attack.
class MuzziGreenSight : public SightArea<MuzziGreen> {
protected:
    void heroContact(MuzziGreen& owner, HeroContact contact) override;
};

}  // namespace game
