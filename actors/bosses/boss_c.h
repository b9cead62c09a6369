#pragma once
// Boss C, on the object tagged "BossC": the Winter world's boss, with the most health. A golf
// blow when the hero enters its sight area (unless bossdamagesbool is set), a hold attack and a
// kick at close range, which it alternates, and a sledge blow from afar, which holds it in place;
// one blow shows a rock hit and the heavy ones shake the phone.

#include "actors/bosses/boss_model.h"
#include "engine/core/class_instance.h"

#include <string>

namespace game {

class bossC : public BossModel {
public:
    enum class StateBehaviour { IDLE, WALK, GOLFATTACK, SLEDGEATTACK, HOLDATTACK, KICKATTACK, LAUGH, HURT, DEAD };

    // --- set by the scene ---
    std::string fallingsound, Macehits, MacebeforeHits, knocktheGround, bossAyell, bosslaugh, bossAdeadsf;
    StateBehaviour currentStateBehaviour = StateBehaviour::IDLE;
    engine::Handle<engine::GameObject> RockHitPos;  // the rock hit shows here

    static const BossValues kValues;
    static const std::array<BossEvent<bossC>, 7> kEvents;

    // The first active Boss C in the scene, looked up again once it is destroyed.
    static bossC* Instance() { return instance_.get(); }

    bossC();

    bool bossCReadyforAttack() const { return readyForAttack(); }
    void setBossCReadyforAttack(bool ready) { setReadyForAttack(ready); }

    // --- animation events (SFBossLaugh, SFbossDeath and SFBossGolfing come from kEvents) ---
    void BossShakeVib() { vibrateWhileSoundIsOn(); }

    int stateValue() const override { return static_cast<int>(currentStateBehaviour); }

protected:
    void setStateValue(int value) override { currentStateBehaviour = static_cast<StateBehaviour>(value); }
    engine::GameObject* rockHitMarker() const override { return RockHitPos.get(); }

private:
    static inline engine::ClassInstance<bossC> instance_;
};

}  // namespace game
