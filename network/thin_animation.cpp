#include "network/thin_animation.h"

#include "engine/animation/animator.h"
#include "network/my_network_manager.h"

namespace game {
namespace {

struct ThinAnimationRow {
    const char* name;
    const char* shownBy;  // the state in which the request changes nothing
    bool strike;          // fires the attack trigger, unreported; else sets the run float and reports
    float run;
};
constexpr ThinAnimationRow kRows[] = {
    {"", kThinIdleState, false, 0},
    {"ThinRun", kThinRunState, false, 1},
    {"thinAttacks", kThinAttackState, true, 0},
};

}  // namespace

void stepThinAnimation(engine::Animator* animator, const std::string& id, const std::string& name,
                       std::string& current_animation) {
    if (!animator) return;
    current_animation = name;
    for (const ThinAnimationRow& row : kRows) {
        if (name != row.name) continue;
        if (animator->isInState(row.shownBy)) return;
        if (row.strike) {
            animator->setTrigger(kThinAttackTrigger);
            return;
        }
        animator->setFloat(kThinRunFloat, row.run);
        if (MyNetworkManager::instance) MyNetworkManager::instance->EmitEnemyAnimation(id, name);
        return;
    }
}

}  // namespace game
