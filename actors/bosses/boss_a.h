#pragma once
// Boss A, on the object tagged "BossA": the Spring world's boss. A mace blow when the hero
// enters its sight area, a kick at close range and a ground strike from afar, which holds it in
// place; one blow shows a rock hit and the heavy ones shake the phone. Only stones count toward
// its hurt reaction.

#include "actors/bosses/boss_model.h"
#include "engine/core/class_instance.h"

#include <string>

namespace game {

class bossA : public BossModel {
public:
    enum class StateBehaviour { IDLE, WALK, MACEATTACK, KNOCKGROUND, KICKSKY, LAUGH, HURT, DEAD };

    // --- set by the scene ---
    std::string fallingsound, Macehits, MacebeforeHits, knocktheGround, bossAyell, bosslaugh, bossAdeadsf;
    StateBehaviour currentStateBehaviour = StateBehaviour::IDLE;
    engine::Handle<engine::GameObject> RockHitPos;  // the rock hit shows here

    static const BossValues kValues;
    static const std::array<BossEvent<bossA>, 8> kEvents;

    // The first active Boss A in the scene, looked up again once it is destroyed.
    static bossA* Instance() { return instance_.get(); }

    bossA();

    bool bossAReadyforAttack() const { return readyForAttack(); }
    void setBossAReadyforAttack(bool ready) { setReadyForAttack(ready); }

    // --- animation events (SFBossLaugh, SFbossDeath and AllSFBossAttack come from kEvents) ---
    void bossShakeVib() { vibrateWhileSoundIsOn(); }

    int stateValue() const override { return static_cast<int>(currentStateBehaviour); }

protected:
    void setStateValue(int value) override { currentStateBehaviour = static_cast<StateBehaviour>(value); }
    engine::GameObject* rockHitMarker() const override { return RockHitPos.get(); }

private:
    static inline engine::ClassInstance<bossA> instance_;
};

}  // namespace game
