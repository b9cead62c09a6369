#pragma once
// The part of an enemy's animator that every enemy class shares, named from its values table:
// "Idle", "Run" (on the run float), "Smoke" (on "smoke", switching the spawn smoke on), "Hurt",
// "Throw", "Grabbed" and "Dead", with the transitions between them and into and out of the
// class's own action states (a spin, a laugh, an aim). A class adds its actions, links, then
// adds the transitions into its actions, which so come after death, hurt, throw and grab:
//
//   EnemyAnimator animator("SpawnSmoke", MuzziYellow::kValues, "MuzziYellow", yellowClip, hurt, dead);
//   animator.addAction("Spin", spin);
//   auto c = animator.link();
//   c->addTransition("Idle", "Spin").ifTrigger("MYspins");

#include "actors/enemies/enemy_values.h"
#include "engine/animation/animator_controller.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace scenes::prefabs {

class EnemyAnimator {
public:
    // Makes a clip that begins as every clip of the class does, lifting the locks its other
    // clips set, so a clip cut short never leaves its lock on.
    using ClipStart = std::function<engine::AnimationClip(float length, bool loop)>;

    // Idle, Run, Smoke (which switches the child `smokeChild` on), Throw and Grabbed are made with
    // `start`; the hurt and death clips are the class's own. Every state entered first shows
    // `standingLook`.
    EnemyAnimator(const char* smokeChild, const game::EnemyValues& values, const char* standingLook, const ClipStart& start,
                  engine::AnimationClip hurt, engine::AnimationClip dead);

    // A state of the class's own; hurt, thrown, grabbed and killed as Idle is. Its way in and out
    // are the class's.
    void addAction(std::string name, engine::AnimationClip clip);
    // An action that plays from Idle or Run while `flag` is on and leads back to Idle once it is
    // off (an aim held while the enemy attacks); its clip loops.
    void addHeldAction(std::string name, engine::AnimationClip clip, const char* flag);
    // The shared transitions; the controller is the class's to finish.
    std::shared_ptr<engine::AnimatorController> link();

private:
    const game::EnemyValues& values_;
    std::shared_ptr<engine::AnimatorController> c_;
    std::vector<std::string> actions_;
    std::vector<std::pair<std::string, const char*>> held_;  // action, flag
};

// A death clip: `start`, the death sound's handler at once, then the lying look and hit box.
engine::AnimationClip deathClip(engine::AnimationClip start, const char* soundHandler, const char* lyingLook,
                                const game::EnemyValues& values);

}  // namespace scenes::prefabs
