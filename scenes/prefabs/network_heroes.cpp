/*
 * Builds the heroes of a network match, one template per avatar. The animation table
 * game::kHeroAnimations drives the animator: clipOf turns a row's name into a clip, and
 * networkHeroController turns the rows into states and transitions. buildNetworkHero then puts the
 * body, that controller, the trigger circle, PlayerManager, the foot marker and the gun on the
 * object. The layers and looks are defined before the templates.
 */
#include "scenes/prefabs/network_heroes.h"

#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/physics/circle_collider.h"
#include "network/player_manager.h"
#include "scenes/prefabs/hero.h"
#include "scenes/prefabs/hero_looks.h"
#include "scenes/prefabs/network_gun.h"
#include "services/physics_layers.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace scenes::prefabs {
namespace {

using engine::AnimatorController;
using engine::GameObject;
using game::HeroAnimationEffect;

constexpr const char* kIdleState = "PlayerIdle";
constexpr float kFootBelowBody = 0.05f;  // the ground test's line ends just inside the ground

// What each animation of the network hero shows: its poses, evenly over its length.
std::optional<engine::AnimationClip> clipOf(const HeroLooks& l, std::string_view animation) {
    // The sword, spin, dive and drink clips take their length from PlayerManager, so they follow
    // along when that constant changes.
    const float punch = game::PlayerManager::kPunchSeconds;
    if (animation == "PlayerRun") return l.clip({"run1", "run2"}, 0.3f);
    // A pose named twice is held for two shares: of these four, sword2 fills the second and third
    // quarters.
    if (animation == "PlayerSimpleAttack") return l.clip({"sword1", "sword2", "sword2", "stand"}, punch, false);
    if (animation == "PlayerShoots") return l.clip({"sling1", "sling2", "stand"}, kNetworkHeroShootSeconds, false);
    if (animation == "PlayerSpin") return l.clip({"spin1", "spin2", "spin1", "spin2", "stand"}, punch, false);
    if (animation == "PlayerDive") return l.clip({"dive1", "dive2", "dive2", "stand"}, punch, false);
    if (animation == "drinkinglife") return l.clip({"drink", "drink", "stand"}, punch, false);
    if (animation == "PlayerJump") return l.clip({"jump", "fall"}, kNetworkHeroJumpSeconds, false);
    if (animation == "PlayerHurts") return l.clip({"hurt", "stand"}, 0.35f, false);
    if (animation == "PlayerDead") return l.clip({"dead1", "dead2"}, 1.2f, false);
    // A row without poses here gets no state of its own from the caller.
    return std::nullopt;
}

// Works in two passes over the table. The first adds the states and gathers those that count as
// alive; the second adds transitions from them, and so needs the full list, including rows further
// down.
std::shared_ptr<const AnimatorController> networkHeroController(const HeroLooks& looks) {
    auto c = std::make_shared<AnimatorController>();
    c->addFloat(std::string(game::kHeroRunParameter));
    c->addBool(std::string(game::kHeroJumpAnimation));
    c->addState(kIdleState, looks.clip({"stand", "stand2"}, 1.2f));
    std::vector<std::string> alive = {kIdleState};
    for (const game::HeroAnimationRow& row : game::kHeroAnimations) {
        if (auto clip = clipOf(looks, row.name)) c->addState(std::string(row.guardState), std::move(*clip));
        // Leaving the dead state out means no transition starts from it, so a dead hero stays
        // down.
        if (row.effect != HeroAnimationEffect::Dead && !row.guardState.empty()) alive.emplace_back(row.guardState);
    }
    // Relies on the run being the second row of the table; reordering the rows would break this.
    const std::string run(game::kHeroAnimations[1].guardState);
    const std::string runParameter(game::kHeroRunParameter), jump(game::kHeroJumpAnimation);
    std::string jumpState;
    for (const game::HeroAnimationRow& row : game::kHeroAnimations) {
        const std::string state(row.guardState);
        if (row.name == game::kHeroJumpAnimation) jumpState = state;
        // Death from anywhere alive; the moves and the hurt from anywhere else alive, ending standing.
        if (row.effect == HeroAnimationEffect::Dead)
            for (const std::string& from : alive) c->addTransition(from, state).ifTrigger(row.name);
        // The jump is left out because a bool holds it for as long as it is true, while these
        // moves start on a trigger and end with their clip.
        if ((row.effect == HeroAnimationEffect::Routine && row.name != game::kHeroJumpAnimation) ||
            row.effect == HeroAnimationEffect::Hurt) {
            // A move has no transition to itself, so its trigger does not restart it halfway. The
            // jump is among the alive states, so a move can interrupt it; the hero then returns to
            // idle, and goes back to the jump if the bool is still true.
            for (const std::string& from : alive)
                if (from != state) c->addTransition(from, state).ifTrigger(row.name);
            c->addTransition(state, kIdleState).exitTime(1.0f);
        }
    }
    // Both tests are strict: at exactly 0.5 neither passes and the hero stays in the state it is
    // in.
    c->addTransition(kIdleState, run).ifGreater(runParameter, 0.5f);
    c->addTransition(run, kIdleState).ifLess(runParameter, 0.5f);
    for (const std::string& from : {std::string(kIdleState), run}) c->addTransition(from, jumpState).ifTrue(jump);
    // Landing goes straight to idle or run by the run value: at 1 the hero lands running, with no
    // idle frame between.
    c->addTransition(jumpState, kIdleState).ifFalse(jump).ifLess(runParameter, 0.5f);
    c->addTransition(jumpState, run).ifFalse(jump).ifGreater(runParameter, 0.5f);
    return c;
}

// The controller is shared by all copies of an avatar; the objects and components made here belong
// to one hero.
void buildNetworkHero(GameObject& root, const HeroLooks& looks,
                      const std::shared_ptr<const AnimatorController>& controller) {
    buildHeroBody(root, looks, controller);
    auto& circle = root.addComponent<engine::CircleCollider>();
    circle.setRadius(kNetworkHeroCircleRadius);
    circle.setTrigger(true);

    auto& hero = root.addComponent<game::PlayerManager>();
    GameObject& foot = root.scene().create("foot", &root);
    // Half the body's height reaches its lower edge, and the extra 0.05 goes just past it. A body
    // 1.4 high would put the foot at -0.75.
    foot.transform().setLocalPosition({0, -kHeroBodySize.y / 2 - kFootBelowBody, 0});
    hero.foot = &foot;
    // The same constants set the lengths of the shoot and jump clips, so the timing in
    // PlayerManager and the pictures agree.
    hero.shootAnimTime = kNetworkHeroShootSeconds;
    hero.jumpAnimTime = kNetworkHeroJumpSeconds;
    addNetworkGun(root);
}

}  // namespace

void registerNetworkHeroes() {
    game::layers::defineLayers();
    defineHeroLooks();
    engine::Templates::define(kNetworkHeroes[0], "Player", [](GameObject& root) {
        // Built when the first copy of this avatar is made, then reused. The two lambdas have a
        // static each, so the avatars do not share a controller.
        static const auto controller = networkHeroController(brumkelLooks());
        buildNetworkHero(root, brumkelLooks(), controller);
    });
    engine::Templates::define(kNetworkHeroes[1], "Player", [](GameObject& root) {
        static const auto controller = networkHeroController(zaravUvazeLooks());
        buildNetworkHero(root, zaravUvazeLooks(), controller);
    });
}

}  // namespace scenes::prefabs
