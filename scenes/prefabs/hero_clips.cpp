/*
 * Turns a hero's looks into the animator that drives it. moves builds the table of attacks and
 * other actions with Clip, a chained builder that puts poses, handler calls and hit windows on one
 * timeline. heroController adds those clips as states beside the stances, hurts and death, then
 * wires the transitions. The order in which transitions are added is their priority, so moving a
 * block changes which one wins when several conditions hold at once.
 */
#include "scenes/prefabs/hero_clips.h"

#include "engine/animation/collider_keys.h"
#include "engine/render/look_key.h"
#include "scenes/prefabs/hero_looks.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace scenes::prefabs {
namespace {

using engine::AnimationClip;
using engine::AnimatorController;

// Builds a clip that plays once: poses, handler events and hit areas switched on for a while.
class Clip {
public:
    Clip(const HeroLooks& looks, float length) : looks_(looks), clip_(length, false) {}
    Clip& pose(float at, const char* name) {
        clip_.addAction(at, "", engine::lookKey(looks_.look(name)));
        return *this;
    }
    Clip& event(float at, const char* handler, std::optional<int> argument = std::nullopt) {
        clip_.addEvent(at, handler, argument);
        return *this;
    }
    // Both times are seconds from the start of the clip. If the move is cut short before `to`, the
    // second key is not reached and the controller's default actions do the switching off.
    Clip& strike(const char* area, float from, float to) {
        clip_.addAction(from, area, engine::activeKey(true));
        clip_.addAction(to, area, engine::activeKey(false));
        return *this;
    }
    Clip& openGrab(float from, float to) {
        clip_.addAction(from, kGrabArea, engine::colliderEnabledKey(true));
        clip_.addAction(to, kGrabArea, engine::colliderEnabledKey(false));
        return *this;
    }
    AnimationClip done() const { return clip_; }

private:
    // Held by reference: the looks must outlive the builder, which here lives for a single
    // expression.
    const HeroLooks& looks_;
    AnimationClip clip_;
};

// A move: its state, the triggers that start it (button and key) and its clip.
struct Move {
    const char* state;
    std::vector<const char*> triggers;
    AnimationClip clip;
};

// The order of this list is also a priority. heroController adds the transitions in the same
// order, so with the Sword and Kick triggers set together, Sword starts.
std::vector<Move> moves(const HeroLooks& l) {
    std::vector<Move> m;
    // The hit area opens with the swung pose at 0.1 s and closes at 0.25 s, before the hero is
    // back in stand at 0.32 s; the state itself lasts 0.4 s.
    m.push_back({"Sword", {"PlayerSimpleAttack"},
                 Clip(l, 0.4f).pose(0, "sword1").pose(0.1f, "sword2").pose(0.32f, "stand")
                     .event(0.08f, "brumSwordsF").strike("SwordHit", 0.1f, 0.25f).done()});
    m.push_back({"Kick", {"PlayerkickOrhead"},
                 Clip(l, 0.45f).pose(0, "kick").pose(0.35f, "stand")
                     .event(0.05f, "brumkicksF").strike("KickHit", 0.08f, 0.25f).done()});
    m.push_back({"Dive", {"PlayerDive", "brumkeldive"},
                 Clip(l, 0.7f).pose(0, "dive1").pose(0.1f, "dive2").pose(0.55f, "stand")
                     .event(0, "diveAnim", 0).event(0.05f, "brumWahhhSF").event(0.1f, "diveAnim", 1)
                     .strike("DiveHit", 0.1f, 0.3f).event(0.3f, "diveAnim", 2).done()});
    // ComboHit holds the enemy until 0.45 s, the moment KickHit opens, so the enemy is still in
    // place for the last blow. SwordHit falls inside the hold.
    m.push_back({"DoubleAttack", {"PlayerDoubleAttack"},
                 Clip(l, 0.75f).pose(0, "punch1").pose(0.2f, "punch2").pose(0.4f, "punch1").pose(0.65f, "stand")
                     .strike("ComboHit", 0, 0.45f)
                     .event(0.15f, "brumSwordsF").strike("SwordHit", 0.15f, 0.25f)
                     .event(0.45f, "brumkicksF").strike("KickHit", 0.45f, 0.6f).done()});
    m.push_back({"Spin", {"PlayerSpin", "brumkelspin"},
                 Clip(l, 0.6f).pose(0, "spin1").pose(0.1f, "spin2").pose(0.2f, "spin1").pose(0.3f, "spin2")
                     .pose(0.4f, "spin1").pose(0.5f, "stand")
                     .event(0, "SpinAnim", 0).event(0.02f, "brumspinSF").strike("SpinHit", 0.1f, 0.45f).done()});
    // The flip poses turn the body by 90, 180 and 270 degrees in steps of 0.12 s; at 0.36 s the
    // hold ends and the kick opens together.
    m.push_back({"SomersaultScissor", {"SomersaultScissor", "brumkelsomersault"},
                 Clip(l, 0.8f).pose(0, "flip1").pose(0.12f, "flip2").pose(0.24f, "flip3").pose(0.36f, "scissor")
                     .pose(0.7f, "stand")
                     .strike("ComboHit", 0, 0.36f).event(0.05f, "brumYellSF")
                     .event(0.36f, "brumkicksF").strike("KickHit", 0.36f, 0.55f).done()});
    // strike is borrowed here to show the stone rather than to hit. The stone goes at 0.45 s,
    // along with the change to sling2 and ShootingEvent 1, because a shot is refused while it is
    // shown.
    m.push_back({"Shoot", {"PlayerShoots", "brumkelShooting"},
                 Clip(l, 0.7f).pose(0, "sling1").pose(0.45f, "sling2").pose(0.65f, "stand")
                     .strike(kLoadedStone, 0, 0.45f).event(0.1f, "ShootingEvent", 0)
                     .event(0.45f, "ShootingEvent", 1).done()});
    // Open long enough for a hold to reach the automatic kick; the end gives the buttons back.
    m.push_back({"Grab", {"Playergrabs"},
                 Clip(l, 2.0f).pose(0, "grab").pose(0.25f, "hold").pose(1.95f, "stand")
                     .openGrab(0.05f, 1.95f).event(0.05f, "grabAnim", 0)
                     .event(1.95f, "grabAnim", 1).event(1.95f, "grabAnim", 2).done()});
    m.push_back({"Drink", {"drinkinglife"},
                 Clip(l, 1.0f).pose(0, "drink").pose(0.9f, "stand")
                     .event(0.1f, "brumdrinkAnim", 1).event(0.4f, "brumdrinkAnim", 2)
                     .event(0.95f, "brumdrinkAnim", 0).done()});
    return m;
}

AnimationClip once(const HeroLooks& l, const char* pose, float length) {
    return Clip(l, length).pose(0, pose).done();
}

}  // namespace

std::shared_ptr<const AnimatorController> heroController(const HeroLooks& looks) {
    auto c = std::make_shared<AnimatorController>();
    c->addBool("PlayerJump");
    c->addBool("PlayerFalling");
    c->addFloat("PlayerRun");
    // A kick interrupted at 0.1 s never reaches its switch-off at 0.25 s; these defaults, applied
    // when the next state starts, keep KickHit from staying on.
    for (const HitArea& area : kHitAreas) c->addDefaultAction(area.name, engine::activeKey(false));
    c->addDefaultAction(kLoadedStone, engine::activeKey(false));
    // A grab cut short by another state closes the area, so the hero can walk again.
    c->addDefaultAction(kGrabArea, engine::colliderEnabledKey(false));

    c->addState("Standing", looks.clip({"stand", "stand2"}, 1.2f));
    c->addState("Running", looks.clip({"run1", "run2"}, 0.3f));
    c->addState("Jumping", Clip(looks, 1.0f).pose(0, "jump").event(0, "brumjumpsF").done());
    c->addState("Falling", once(looks, "fall", 1.0f));
    const std::vector<Move> all = moves(looks);
    for (const Move& move : all) c->addState(move.state, move.clip);
    c->addState("Hurt", Clip(looks, 0.35f).pose(0, "hurt").pose(0.3f, "stand").event(0, "brumhurtEvent").done());
    c->addState("Blasted", Clip(looks, 0.6f).pose(0, "blasted").pose(0.5f, "stand").event(0, "brumhurtEvent").done());
    c->addState("Dead", Clip(looks, 1.2f).pose(0, "dead1").pose(0.3f, "dead2").event(0, "brumeldeathSf").done());

    // Transitions are per state, checked in the order added: death first, then the hurts, then
    // the moves. The death trigger fires every frame while dead, and nothing leads out of Dead.
    std::vector<std::string> alive = {"Standing", "Running", "Jumping", "Falling", "Hurt", "Blasted"};
    // Dead is left out of the list, so no transition starts from it. The moves join it, so death
    // and hurts can interrupt them.
    for (const Move& move : all) alive.emplace_back(move.state);
    for (const std::string& from : alive) c->addTransition(from, "Dead").ifTrigger("PlayerDead");
    for (const std::string& from : alive) {
        // A second hit restarts the hurt.
        c->addTransition(from, "Blasted").ifTrigger("PlayerHurt");
        // The two trigger names differ by one letter and cross over: PlayerHurt starts Blasted,
        // PlayerHurts starts Hurt. With both set, Blasted wins because it was added first.
        c->addTransition(from, "Hurt").ifTrigger("PlayerHurts");
    }
    // A move asked for again while it plays waits for its end.
    for (const std::string& from : alive)
        for (const Move& move : all)
            if (from != move.state)
                for (const char* trigger : move.triggers) c->addTransition(from, move.state).ifTrigger(trigger);

    // At exactly 0.5 neither this test nor the next one passes, so the current stance is kept.
    c->addTransition("Standing", "Running").ifGreater("PlayerRun", 0.5f);
    c->addTransition("Running", "Standing").ifLess("PlayerRun", 0.5f);
    for (const char* from : {"Standing", "Running", "Falling"}) c->addTransition(from, "Jumping").ifTrue("PlayerJump");
    for (const char* from : {"Standing", "Running", "Jumping"}) c->addTransition(from, "Falling").ifTrue("PlayerFalling");
    for (const char* air : {"Jumping", "Falling"}) {
        // Landing needs both air flags down; the run value then picks the stance directly, so a
        // running hero does not pass through Standing.
        c->addTransition(air, "Standing").ifFalse("PlayerJump").ifFalse("PlayerFalling").ifLess("PlayerRun", 0.5f);
        c->addTransition(air, "Running").ifFalse("PlayerJump").ifFalse("PlayerFalling").ifGreater("PlayerRun", 0.5f);
    }
    // Moves and hurts end standing; the stance then follows the parameters.
    for (const Move& move : all) c->addTransition(move.state, "Standing").exitTime(1.0f);
    for (const char* hurt : {"Hurt", "Blasted"}) c->addTransition(hurt, "Standing").exitTime(1.0f);
    return c;
}

}  // namespace scenes::prefabs
