// The boss templates: body, hit box, looks, clips with their event frames and blows, sounds,
// markers, sight area and health bar; and the bosses' pooled effects.
#include "scenes/prefabs/bosses.h"

#include "actors/bosses/boss_a.h"
#include "actors/bosses/boss_b.h"
#include "actors/bosses/boss_c.h"
#include "actors/bosses/boss_sight.h"
#include "engine/animation/animator.h"
#include "engine/animation/collider_keys.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/look_key.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "scenes/prefabs/boss_looks.h"
#include "scenes/prefabs/enemy_parts.h"
#include "services/physics_layers.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace scenes::prefabs {

namespace {

using engine::AnimationClip;
using engine::AnimatorController;
using engine::GameObject;
using engine::Vec2;

constexpr const char* kSmoke = "SpawnSmoke";
constexpr float kBodyMass = 5;  // the hero's push barely moves a boss

// One "bosskicks" area, in the authored facing (-x).
struct Blow {
    const char* name;
    Vec2 offset, size;
};

// One action's clip: its state, the trigger that starts it and what happens when.
struct Action {
    const char* state;
    const char* trigger;
    AnimationClip clip;
};

// Builds a clip that plays once: poses, handler events and blows switched on for a while.
class Clip {
public:
    Clip(const BossStyle& style, float length, bool loop = false) : style_(style), clip_(length, loop) {}
    Clip& pose(float at, BossPose pose) {
        clip_.addAction(at, "", engine::lookKey(bossLook(style_, pose)));
        return *this;
    }
    Clip& event(float at, const char* handler, int value) {
        clip_.addEvent(at, handler, value);
        return *this;
    }
    Clip& strike(const char* blow, float from, float to) {
        clip_.addAction(from, blow, engine::colliderEnabledKey(true));
        clip_.addAction(to, blow, engine::colliderEnabledKey(false));
        return *this;
    }
    // Lying down: the hit box follows the body to the ground.
    Clip& fall(float at) {
        constexpr float height = 0.9f;
        clip_.addAction(at, "", engine::boxColliderKey(onBoss(style_, {0, (height - kBossHeight) / 2}),
                                                       Vec2{3.0f, height} * style_.scale));
        return *this;
    }
    AnimationClip done() const { return clip_; }

private:
    const BossStyle& style_;
    AnimationClip clip_;
};

// Everything that sets one boss's template apart.
struct BossSpec {
    const BossStyle& style;
    const char* idleState;
    const char* deadState;
    std::vector<Action> actions;  // the laugh and the hurt among them
    AnimationClip dead;
    std::vector<Blow> blows;
    Vec2 sightOffset, sightSize;
    std::optional<Vec2> rockHitAt;  // where RockHitPos stands, for a boss with rock hits
    float maxHealth;                // the bar's maximum as the template carries it
};

AnimationClip laughClip(const BossStyle& s) {
    return Clip(s, 1.5f).pose(0, BossPose::Laugh).event(0.05f, "SFBossLaugh", 1).pose(0.4f, BossPose::Stand)
        .pose(0.6f, BossPose::Laugh).pose(1.0f, BossPose::Stand).pose(1.2f, BossPose::Laugh)
        .pose(1.45f, BossPose::Stand).done();
}

AnimationClip hurtClip(const BossStyle& s) {
    return Clip(s, 0.8f).pose(0, BossPose::Hurt).pose(0.7f, BossPose::Stand).done();
}

AnimationClip deadClip(const BossStyle& s) {
    return Clip(s, 2.0f).pose(0, BossPose::Hurt).event(0.05f, "SFbossDeath", 1).pose(0.6f, BossPose::Dead)
        .fall(0.6f).event(0.6f, "SFbossDeath", 2).done();
}

BossSpec bossASpec() {
    const BossStyle& s = bossAStyle();
    return {
        s, "bossidle", "bossDead",
        {
            {"bossnearAttackOne", "bossnearAttackOne",
             Clip(s, 1.2f).event(0.1f, "AllSFBossAttack", 1).pose(0.3f, BossPose::Kick)
                 .strike("KickHit", 0.35f, 0.6f).pose(0.9f, BossPose::Stand).done()},
            {"bossAttackwithcollider", "bossAttackwithcollider",
             Clip(s, 1.3f).event(0.2f, "AllSFBossAttack", 5).pose(0.45f, BossPose::Strike)
                 .strike("MaceHit", 0.45f, 0.7f).event(0.5f, "AllSFBossAttack", 3).pose(1.0f, BossPose::Stand).done()},
            {"bossFarAttack", "bossFarAttack",
             Clip(s, 1.4f).event(0.1f, "AllSFBossAttack", 1).pose(0.2f, BossPose::Strike)
                 .pose(0.6f, BossPose::Ground).event(0.6f, "AllSFBossAttack", 2).event(0.65f, "AllSFBossAttack", 4)
                 .pose(1.1f, BossPose::Stand).done()},
            {"bossLaugh", "bossLaugh", laughClip(s)},
            {"bossHurt", "bossHurt", hurtClip(s)},
        },
        deadClip(s),
        {{"KickHit", {-1.4f, -0.9f}, {1.4f, 0.8f}}, {"MaceHit", {-2.4f, -0.4f}, {2.6f, 2.0f}}},
        {-3.0f, 0}, {4.0f, kBossHeight},
        Vec2{-2.2f, -1.5f},
        50,
    };
}

BossSpec bossBSpec() {
    const BossStyle& s = bossBStyle();
    return {
        s, "bossidle", "bossDead",
        {
            {"bossnearAttackOne", "bossnearAttackOne",
             Clip(s, 1.0f).pose(0.3f, BossPose::Strike).event(0.3f, "AllSFbossBttack", 1)
                 .strike("ClawHit", 0.3f, 0.5f).pose(0.7f, BossPose::Stand).done()},
            {"bossnearAttackTwo", "bossnearAttackTwo",
             Clip(s, 1.0f).pose(0.3f, BossPose::Ground).event(0.3f, "AllSFbossBttack", 2)
                 .strike("LowClawHit", 0.3f, 0.5f).pose(0.7f, BossPose::Stand).done()},
            {"bossAttackwithcollider", "bossAttackwithcollider",
             Clip(s, 1.2f).pose(0.4f, BossPose::Strike).event(0.4f, "AllSFbossBttack", 3)
                 .strike("PunchHit", 0.4f, 0.6f).pose(0.9f, BossPose::Stand).done()},
            // Shown under the request's name, started by the trigger's.
            {"BossBkicks", "bossBkicks",
             Clip(s, 1.0f).pose(0.35f, BossPose::Kick).event(0.35f, "AllSFbossBttack", 4)
                 .strike("KickHit", 0.35f, 0.55f).pose(0.75f, BossPose::Stand).done()},
            {"bossLaugh", "bossLaugh", laughClip(s)},
            {"bossHurt", "bossHurt", hurtClip(s)},
        },
        deadClip(s),
        {{"ClawHit", {-1.5f, -0.5f}, {1.3f, 1.2f}},
         {"LowClawHit", {-1.7f, -0.8f}, {1.7f, 1.0f}},
         {"PunchHit", {-2.2f, -0.3f}, {2.4f, 1.4f}},
         {"KickHit", {-2.0f, -0.9f}, {2.2f, 0.8f}}},
        {-2.6f, 0}, {3.6f, kBossHeight},
        std::nullopt,
        60,
    };
}

BossSpec bossCSpec() {
    const BossStyle& s = bossCStyle();
    return {
        s, "BossCidle", "bossCDead",
        {
            {"bossAttackwithcollider", "bossAttackwithcollider",
             Clip(s, 1.4f).event(0.05f, "SFBossGolfing", 1).pose(0.2f, BossPose::Ground)
                 .event(0.35f, "SFBossGolfing", 2).pose(0.6f, BossPose::Strike).event(0.6f, "SFBossGolfing", 3)
                 .strike("GolfHit", 0.55f, 0.8f).pose(1.1f, BossPose::Stand).done()},
            {"bossFarAttack", "bossFarAttack",
             Clip(s, 1.5f).pose(0.3f, BossPose::Strike).event(0.3f, "SFBossGolfing", 2)
                 .pose(0.8f, BossPose::Ground).event(0.8f, "SFBossGolfing", 4).pose(1.3f, BossPose::Stand).done()},
            {"bossnearAttackOne", "bossnearAttackOne",
             Clip(s, 1.2f).pose(0.4f, BossPose::Strike).strike("HoldHit", 0.4f, 0.7f)
                 .pose(1.0f, BossPose::Stand).done()},
            // A stamp whose shock runs along the ground.
            {"bossnearAttackTwo", "bossnearAttackTwo",
             Clip(s, 1.0f).pose(0.35f, BossPose::Kick).strike("KickHit", 0.35f, 0.55f)
                 .pose(0.8f, BossPose::Stand).done()},
            {"bossLaugh", "bossLaugh", laughClip(s)},
            {"bossHurt", "bossHurt", hurtClip(s)},
        },
        deadClip(s),
        {{"GolfHit", {-2.6f, -0.4f}, {3.0f, 2.2f}},
         {"HoldHit", {-1.5f, -0.6f}, {1.6f, 1.6f}},
         {"KickHit", {-2.5f, -1.55f}, {3.4f, 0.6f}}},
        {-3.2f, 0}, {4.4f, kBossHeight},
        Vec2{-2.4f, -1.7f},
        80,
    };
}

engine::KeyAction stopWalkKey() {
    return [](GameObject& boss) {
        if (auto* animator = boss.getComponent<engine::Animator>()) animator->setFloat("bossWalk", 0);
    };
}

// Idle and walk follow the float "bossWalk"; every action is entered by its trigger from every
// living state, death from all of them, and nothing leads out of death.
std::shared_ptr<const AnimatorController> bossController(const BossSpec& spec) {
    auto c = std::make_shared<AnimatorController>();
    c->addTrigger("smoke");
    for (const Action& action : spec.actions) c->addTrigger(action.trigger);
    c->addTrigger("bossDead");
    c->addFloat("bossWalk");

    const BossStyle& s = spec.style;
    c->addState(spec.idleState, Clip(s, 1.0f, true).pose(0, BossPose::Stand).done());
    c->addState("bossWalk", Clip(s, 0.7f, true).pose(0, BossPose::Walk).pose(0.35f, BossPose::Stand).done());
    // A moment's state that sets the smoke going; the smoke puffs and goes out by itself.
    AnimationClip smoke(0, false);
    smoke.addAction(0, kSmoke, engine::activeKey(true));
    c->addState("Smoke", smoke);
    for (const Action& action : spec.actions) {
        // An action ends in the idle pose: the walk shows again only when it is asked for again,
        // so the pose never shows a walk that the boss's state does not have.
        AnimationClip clip = action.clip;
        clip.addAction(0, "", stopWalkKey());
        c->addState(action.state, clip);
    }
    c->addState(spec.deadState, spec.dead);
    c->setEntryState(spec.idleState);

    // Whatever state starts, every blow is off and the standing look is back.
    for (const Blow& blow : spec.blows) c->addDefaultAction(blow.name, engine::colliderEnabledKey(false));
    c->addDefaultAction("", engine::lookKey(bossLook(s, BossPose::Stand)));

    std::vector<const char*> living = {spec.idleState, "bossWalk", "Smoke"};
    for (const Action& action : spec.actions) living.push_back(action.state);
    for (const char* from : living) c->addTransition(from, spec.deadState).ifTrigger("bossDead");
    for (const char* from : living)
        for (const Action& action : spec.actions)
            if (std::string_view(from) != action.state) c->addTransition(from, action.state).ifTrigger(action.trigger);
    for (const char* from : {spec.idleState, "bossWalk"}) c->addTransition(from, "Smoke").ifTrigger("smoke");
    c->addTransition(spec.idleState, "bossWalk").ifGreater("bossWalk", 0.5f);
    c->addTransition("bossWalk", spec.idleState).ifLess("bossWalk", 0.5f);
    c->addTransition("Smoke", spec.idleState).exitTime(1.0f);
    for (const Action& action : spec.actions) c->addTransition(action.state, spec.idleState).exitTime(1.0f);
    return c;
}

// A child at a point authored around the hit box's centre.
GameObject& marker(GameObject& root, const char* name, const BossStyle& style, Vec2 authored) {
    GameObject& object = root.scene().create(name, &root);
    const Vec2 at = onBoss(style, authored);
    object.transform().setLocalPosition({at.x, at.y, 0});
    return object;
}

// The bar at the top of the screen, under the treasure box's: on the copy's own canvas, so it
// comes and goes with the boss and ignores its mirroring.
void addHealthBar(GameObject& root, game::BossModel& boss, float maxHealth) {
    engine::Scene& scene = root.scene();
    GameObject& canvasObject = scene.create("BossCanvas", &root);
    canvasObject.addComponent<engine::Canvas>().setSortingOrder(-1);  // the level's panels show over it
    GameObject& frameObject = scene.create("bossHealthbar", &canvasObject);
    auto& frame = frameObject.addComponent<engine::Image>();
    frame.setAnchor({0.5f, 1});
    frame.setAnchoredPosition({0, -128});
    frame.setSize({480, 26});
    frame.setColor({0.1f, 0.05f, 0.05f, 0.85f});
    frame.setRaycastTarget(false);
    auto& fill = scene.create("Bocontent", &frameObject).addComponent<engine::Image>();
    fill.stretch(3);
    fill.setColor({0.85f, 0.12f, 0.1f, 1});
    fill.setFillMethod(engine::FillMethod::Horizontal);
    fill.setRaycastTarget(false);
    auto& bar = frameObject.addComponent<game::bossHealthbar>();
    bar.Bocontent = &fill;
    boss.Bohealthstat.Bobar = &bar;
    boss.Bohealthstat.BomaxVal = maxHealth;
    boss.Bohealthstat.BocurrentVal = maxHealth;
}

template <class Boss>
Boss& buildBoss(GameObject& root, const BossSpec& spec, const std::shared_ptr<const AnimatorController>& controller,
                const std::shared_ptr<const AnimatorController>& smokePuff) {
    engine::Scene& scene = root.scene();
    const BossStyle& style = spec.style;
    root.setLayer(game::layers::kEnemy);  // the bosses walk through the enemies, as the enemies do
    auto& body = root.addComponent<engine::Rigidbody>();
    body.setFreezeRotation(true);
    body.setLinearDamping(1.5f);
    body.setMass(kBodyMass);
    auto& hitBox = root.addComponent<engine::BoxCollider>();
    hitBox.setOffset(onBoss(style, {0, 0}));
    hitBox.setSize(Vec2{kBossWidth, kBossHeight} * style.scale);
    root.addComponent<engine::SpriteRenderer>().setLook(bossLook(spec.style, BossPose::Stand));
    // Before the boss, so the animator's own enable (which clears its triggers) comes first.
    root.addComponent<engine::Animator>().setController(controller);
    auto& boss = root.addComponent<Boss>();
    boss.deadposfx = &marker(root, "deadposfx", style, {0, -0.6f});
    addHealthBar(root, boss, spec.maxHealth);

    for (const Blow& blow : spec.blows) {
        GameObject& area = scene.create(blow.name, &root);
        area.setTag("bosskicks");
        area.setLayer(game::layers::kBossKicks);
        auto& shape = area.addComponent<engine::BoxCollider>();
        shape.setTrigger(true);
        shape.setOffset(onBoss(style, blow.offset));
        shape.setSize(blow.size * style.scale);
        shape.setEnabled(false);
    }

    GameObject& smoke = scene.create(kSmoke, &root);
    smoke.transform().setLocalScale(Vec2{2, 2} * style.scale);
    const Vec2 smokeAt = onBoss(style, {0, 0.6f});
    smoke.transform().setLocalPosition({smokeAt.x, smokeAt.y, 0});
    smoke.addComponent<engine::SpriteRenderer>().setLook("SpawnSmoke");
    smoke.addComponent<engine::Animator>().setController(smokePuff);
    smoke.setActive(false);
    return boss;
}

template <class Sight>
Sight& addSight(GameObject& root, const char* name, const BossSpec& spec) {
    GameObject& area = root.scene().create(name, &root);
    area.setLayer(game::layers::kEnemy);
    auto& shape = area.addComponent<engine::BoxCollider>();
    shape.setTrigger(true);
    shape.setOffset(onBoss(spec.style, spec.sightOffset));
    shape.setSize(spec.sightSize * spec.style.scale);
    return area.addComponent<Sight>();
}

// Boss A and Boss C share their sound fields' names; `prefix` tells their clips apart.
template <class Boss>
void nameRockBossSounds(Boss& boss, const std::string& prefix) {
    boss.fallingsound = prefix + "Falling";
    boss.Macehits = prefix + "BlowHits";
    boss.MacebeforeHits = prefix + "BlowSwing";
    boss.knocktheGround = prefix + "KnockGround";
    boss.bossAyell = prefix + "Yell";
    boss.bosslaugh = prefix + "Laugh";
    boss.bossAdeadsf = prefix + "Death";
}

// Registers a boss's template: the parts every boss has, then `finish` adds its own.
template <class Boss>
void defineBoss(const BossSpec& made, const std::shared_ptr<const AnimatorController>& smoke,
                std::function<void(Boss&, GameObject&, const BossSpec&)> finish) {
    auto spec = std::make_shared<BossSpec>(made);
    auto controller = bossController(*spec);
    const char* name = spec->style.name;
    engine::Templates::define(name, name, [spec, controller, smoke, finish](GameObject& root) {
        finish(buildBoss<Boss>(root, *spec, controller, smoke), root, *spec);
    });
}

void defineBosses(const std::shared_ptr<const AnimatorController>& smoke) {
    defineBoss<game::bossA>(bossASpec(), smoke, [](game::bossA& boss, GameObject& root, const BossSpec& spec) {
        nameRockBossSounds(boss, "bossA");
        boss.RockHitPos = &marker(root, "RockHitPos", spec.style, *spec.rockHitAt);
        addSight<game::bossAsight>(root, "bossAsight", spec).BossA = &boss;
    });
    defineBoss<game::BossB>(bossBSpec(), smoke, [](game::BossB& boss, GameObject& root, const BossSpec& spec) {
        boss.fallingsound = "bossBFalling";
        boss.claw1sf = "bossBClawOne";
        boss.claw2sf = "bossBClawTwo";
        boss.kicksf = "bossBKick";
        boss.punchsf = "bossBPunch";
        boss.bosslaugh = "bossBLaugh";
        boss.bossdeadsf = "bossBDeath";
        addSight<game::bossbSight>(root, "bossbSight", spec);
    });
    defineBoss<game::bossC>(bossCSpec(), smoke, [](game::bossC& boss, GameObject& root, const BossSpec& spec) {
        nameRockBossSounds(boss, "bossC");
        boss.RockHitPos = &marker(root, "RockHitPos", spec.style, *spec.rockHitAt);
        addSight<game::bossCSight>(root, "bossCSight", spec);
    });
}

void defineEffect(const char* name, const char* look, float seconds) {
    auto puff = puffController(seconds);
    engine::Templates::define(name, name, [look, puff](GameObject& root) {
        root.addComponent<engine::SpriteRenderer>().setLook(look);
        root.addComponent<engine::Animator>().setController(puff);
    });
}

}  // namespace

void registerBosses() {
    game::layers::defineLayers();
    defineBossLooks();
    auto smoke = puffController(0.6f);
    defineBosses(smoke);
    defineEffect("BDeathFx", kBossDeathFxLook, 1.2f);
    defineEffect("RockHitFx", kRockHitFxLook, 0.5f);
}

}  // namespace scenes::prefabs
