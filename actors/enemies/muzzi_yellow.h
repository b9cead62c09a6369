#pragma once
// The Yellow Muzzi on the object tagged "MuzziYellow": it runs at the hero while the hero is more
// than 5 units away, stands within 5 units and, a second later, spins at the hero step by step.
// When any Yellow's spin lands, every Yellow in the scene laughs for a second and stops
// spinning; it also laughs over a dead hero. MuzziYellowSight sits on its child trigger area.

#include "actors/enemies/enemy_model.h"
#include "actors/enemies/sight_area.h"

#include <string>

namespace game {

class MuzziYellow : public EnemyModel {
public:
    // --- set by the scene: sound clips ---
    std::string muzzilaughsound, bullethitssound, muzzideadsound;

    // --- own state ---
    bool MYgrabbed = false;         // held by the hero's grab
    bool MYReadyforAttack = false;  // written by its sight area; nothing here reads it
    bool stopSpin = false;          // set once the hero is dead, for the rest of the object's life
    bool isStanding = false;        // within spin distance: the run float is held at 0
    bool isLaughing = false;        // a laugh routine runs: the chase does not move it
    bool canSpin = false;           // chase and spin allowed; the laugh clip turns it off and on

    static const EnemyValues kValues;

    // The first Yellow Muzzi found in the scene, kept until it is destroyed.
    static MuzziYellow* Instance() { return instance_.get(); }

    MuzziYellow();

    // --- animation events ---
    void laughAnim(int laugh);
    void MYdeadsf();
    void MYisdamageAnim(int MYdamage);

    void onEnable() override;
    void onUpdate() override;
    void onTriggerBegin(engine::Collider& other) override;
    void onTriggerStay(engine::Collider& other) override;
    void onTriggerEnd(engine::Collider& other) override;
    void describe(nlohmann::json& probe) const override;

    // Parts of the frame step, in the order it runs them.
    void MYDeathCheck();
    void MYLaughCheck();
    void MYMovement();
    // One is started every frame its condition holds, so each is a wait and a few flags.
    engine::Routine LaughRoutine();
    engine::Routine SpinRoutine();

private:
    static inline engine::ClassInstance<MuzziYellow> instance_;
};

// The Yellow's sight: the hero's body inside it makes its own Yellow ready for attack, unless
// that one has stopped spinning for good.
class MuzziYellowSight : public SightArea<MuzziYellow> {
protected:
    void heroContact(MuzziYellow& owner, HeroContact contact) override;
};

}  // namespace game
