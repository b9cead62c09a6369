#pragma once
// Boss B, on the object tagged "BossB": the Grave world's boss, the fastest of the three. It
// fights at close range only: two claws, a kick, and a punch when the hero enters its sight
// area. It never shows a rock hit and never shakes the phone; every hit counts toward its hurt
// reaction.

#include "actors/bosses/boss_model.h"
#include "engine/core/class_instance.h"

#include <string>

namespace game {

class BossB : public BossModel {
public:
    enum class StateBehaviour { IDLE, WALK, CLAWA, CLAWB, PUNCH, KICK, LAUGH, HURT, DEAD };

    // --- set by the scene ---
    std::string fallingsound, claw1sf, claw2sf, kicksf, punchsf, bosslaugh, bossdeadsf;
    StateBehaviour currentStateBehaviour = StateBehaviour::IDLE;

    static const BossValues kValues;
    static const std::array<BossEvent<BossB>, 7> kEvents;

    // The first active Boss B in the scene, looked up again once it is destroyed.
    static BossB* Instance() { return instance_.get(); }

    BossB();

    bool bossBReadyforAttack() const { return readyForAttack(); }
    void setBossBReadyforAttack(bool ready) { setReadyForAttack(ready); }

    // --- animation events (SFBossLaugh, SFbossDeath and AllSFbossBttack come from kEvents) ---
    void bossBShakeVib() {}  // Boss B never shakes the phone

    int stateValue() const override { return static_cast<int>(currentStateBehaviour); }

protected:
    void setStateValue(int value) override { currentStateBehaviour = static_cast<StateBehaviour>(value); }

private:
    static inline engine::ClassInstance<BossB> instance_;
};

}  // namespace game
