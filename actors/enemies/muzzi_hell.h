#pragma once
// The Hell Muzzi on the object tagged "MuzziHell": the archer. It stays where it appears (it
// walks one step at most in its object's life) and, while the hero is within 20 units and its
// last arrow is gone, takes its archer stance, whose clip looses a pooled "MHbullet" homing
// arrow. MuzziHellSight sits on its child trigger area.

#include "actors/enemies/enemy_model.h"
#include "actors/enemies/sight_area.h"

#include <string>

namespace game {

class Muzzihell : public EnemyModel {
public:
    // --- set by the scene ---
    engine::Handle<engine::GameObject> MHbullet;          // the arrow loosed last; empty counts as gone
    engine::Handle<engine::GameObject> MHellShootingpos;  // where the arrows appear
    std::string MHarrow, holdbow, playerbullet, MHdeadSF;

    // --- own state ---
    bool MHgrabbed = false;         // held by the hero's grab
    bool MHReadyforAttack = false;  // in stance, or the hero is in sight: the chase stands still
    // Set by the first chase step that finds the hero and by a grab's release, never cleared
    // (not even at enable): the Muzzi walks only while it is clear.
    bool walkLocked = false;
    bool isShooting = false;  // the bow clip is between its draw and its end
    bool isHurt = false;      // the hurt clip holds it still

    static const EnemyValues kValues;

    // The first Hell Muzzi found in the scene, kept until it is destroyed.
    static Muzzihell* Instance() { return instance_.get(); }

    Muzzihell();

    // --- animation events ---
    // 0: the draw starts; 1: the bow is held; 2: the arrow leaves; 3: done.
    void MHShootingEvent(int Mhshoot);
    void MHdamagesAnim(int val);
    void MHdeadsf();

    void onEnable() override;
    void onUpdate() override;
    void onTriggerBegin(engine::Collider& other) override;
    void onTriggerStay(engine::Collider& other) override;
    void onTriggerEnd(engine::Collider& other) override;
    void describe(nlohmann::json& probe) const override;

    // Parts of the frame step, in the order it runs them.
    void MHDeathCheck();
    void MHMovement();
    void MHAttackCheck();

private:
    void looseArrow();

    static inline engine::ClassInstance<Muzzihell> instance_;
};

// The Hell's sight: the hero's body inside it makes its own Hell ready for attack.
class MuzziHellSight : public SightArea<Muzzihell> {
protected:
    void heroContact(Muzzihell& owner, HeroContact contact) override;
};

}  // namespace game
