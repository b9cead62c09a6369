// The Thin enemy's template: body, hit box, sword area, spawn smoke, looks, clips and sounds;
// and its pooled death effect.
#include "scenes/prefabs/enemies.h"

#include "actors/enemies/thin_enemy.h"
#include "engine/animation/animator.h"
#include "engine/animation/collider_keys.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/looks.h"
#include "engine/render/sprite_renderer.h"

#include <memory>

namespace scenes::prefabs {

namespace {

using engine::AnimationClip;
using engine::Color;
using engine::Shape;
using engine::Vec2;

// Enemies pass through one another, so a wave spawned at one point spreads out by chasing.
constexpr int kEnemyLayer = 10;
constexpr const char* kSword = "ThinSword";
constexpr const char* kSmoke = "SpawnSmoke";
// Where a copy stands when nobody places it (a script's "activate Thin"): on the level's
// ground, right of the treasure box.
constexpr engine::Vec3 kUnplacedAt{6, -1.62f, 0};
// Lying on the ground: the bottom edge stays where the standing box had it.
constexpr Vec2 kDeadHitBoxOffset{0.1f, -1.25f};
constexpr Vec2 kDeadHitBoxSize{1.9f, 0.25f};

// A gaunt purple figure with a pale head and red eyes, sword held forward (toward -x, the
// authored facing); told apart from the hero at a glance.
void defineThinLooks() {
    const Color cloak{0.42f, 0.12f, 0.5f, 1}, legs{0.2f, 0.15f, 0.22f, 1}, skin{0.62f, 0.78f, 0.5f, 1},
        eye{0.95f, 0.1f, 0.1f, 1}, blade{0.82f, 0.82f, 0.88f, 1};
    auto figure = [&](std::vector<Shape> sword) {
        std::vector<Shape> shapes = {
            Shape::rect({0.03f, -1.15f}, {0.1f, 0.45f}, legs), Shape::rect({0.19f, -1.15f}, {0.1f, 0.45f}, legs),
            Shape::rect({0.1f, -0.5f}, {0.38f, 0.9f}, cloak),  Shape::circle({0.1f, 0.3f}, 0.22f, skin),
            Shape::circle({0.0f, 0.34f}, 0.045f, eye),
        };
        shapes.insert(shapes.end(), sword.begin(), sword.end());
        return shapes;
    };
    engine::Looks::define("Thin", figure({Shape::line({-0.05f, -0.55f}, {-0.6f, -0.05f}, 0.06f, blade)}));
    engine::Looks::define("ThinStrike", figure({Shape::line({-0.05f, -0.35f}, {-1.5f, -0.35f}, 0.07f, blade)}));
    engine::Looks::define("ThinDead", {Shape::rect(kDeadHitBoxOffset, kDeadHitBoxSize, cloak),
                                       Shape::circle({-0.85f, -1.2f}, 0.18f, skin),
                                       Shape::line({0.6f, -1.3f}, {1.3f, -1.35f}, 0.05f, blade)});
    engine::Looks::define("SpawnSmoke", {Shape::ellipse({0.1f, -1.1f}, {1.4f, 0.6f}, {0.75f, 0.75f, 0.78f, 0.8f}),
                                         Shape::ellipse({-0.2f, -0.7f}, {0.8f, 0.8f}, {0.85f, 0.85f, 0.88f, 0.7f}),
                                         Shape::ellipse({0.4f, -0.6f}, {0.7f, 0.9f}, {0.8f, 0.8f, 0.83f, 0.7f})});
    engine::Looks::define("ThinDeathFx", {Shape::ellipse({0, -0.8f}, {1.6f, 1.2f}, {0.35f, 0.1f, 0.4f, 0.75f}),
                                          Shape::ellipse({0, -0.6f}, {0.9f, 0.8f}, {0.7f, 0.4f, 0.8f, 0.7f})});
}

engine::KeyAction lookKey(const char* look) {
    return [look](engine::GameObject& target) {
        if (auto* sprite = target.getComponent<engine::SpriteRenderer>()) sprite->setLook(look);
    };
}

// Clips call the handlers of ThinEnemy by name. Every clip but the hurt clip starts by
// lifting the hurt lock, so a hurt clip cut short never leaves Thin standing for good.
std::shared_ptr<const engine::AnimatorController> thinController() {
    auto c = std::make_shared<engine::AnimatorController>();
    for (const char* trigger : {"smoke", "thinAttacks", "ThinHurt", "ThinThrowing", "ThinDead"}) c->addTrigger(trigger);
    c->addBool("Thingrabbed");
    c->addFloat("ThinRun");

    auto unlocked = [](float length, bool loop) {
        AnimationClip clip(length, loop);
        clip.addEvent(0, "thinisdamageAnim", 1);
        return clip;
    };
    c->addState("Idle", unlocked(1.0f, true));
    c->addState("Run", unlocked(0.6f, true));
    // A moment's state that sets the smoke going; the smoke puffs and goes out by itself.
    AnimationClip smoke = unlocked(0, false);
    smoke.addAction(0, kSmoke, engine::activeKey(true));
    c->addState("Smoke", smoke);
    AnimationClip attack = unlocked(0.6f, false);
    attack.addEvent(0.05f, "drawThinSword")
        .addAction(0.25f, "", lookKey("ThinStrike"))
        .addAction(0.25f, kSword, engine::colliderEnabledKey(true))
        .addEvent(0.25f, "thinSwordmoves")
        .addAction(0.4f, kSword, engine::colliderEnabledKey(false))
        .addAction(0.45f, "", lookKey("Thin"));
    c->addState("Attack", attack);
    AnimationClip hurt(0.3f, false);
    hurt.addEvent(0, "thinisdamageAnim", 0)
        .addEvent(0.02f, "thinisdamageAnim", 2)
        .addEvent(0.3f, "thinisdamageAnim", 1);
    c->addState("Hurt", hurt);
    c->addState("Throw", unlocked(0.5f, false));
    c->addState("Grabbed", unlocked(0.5f, true));
    AnimationClip dead = unlocked(1.0f, false);
    dead.addEvent(0, "thindeadSf")
        .addAction(0.2f, "", lookKey("ThinDead"))
        .addAction(0.2f, "", engine::boxColliderKey(kDeadHitBoxOffset, kDeadHitBoxSize));
    c->addState("Dead", dead);

    // Whatever state starts, the sword is sheathed and the standing look back.
    c->addDefaultAction(kSword, engine::colliderEnabledKey(false));
    c->addDefaultAction("", lookKey("Thin"));

    // The death trigger fires every frame while Thin is dead, so no state leads into Dead twice.
    for (const char* alive : {"Idle", "Run", "Smoke", "Attack", "Hurt", "Throw", "Grabbed"})
        c->addTransition(alive, "Dead").ifTrigger("ThinDead");
    for (const char* from : {"Idle", "Run", "Attack", "Hurt", "Grabbed"}) {
        c->addTransition(from, "Throw").ifTrigger("ThinThrowing");
        c->addTransition(from, "Hurt").ifTrigger("ThinHurt");
    }
    for (const char* from : {"Idle", "Run", "Attack"}) c->addTransition(from, "Grabbed").ifTrue("Thingrabbed");
    c->addTransition("Grabbed", "Idle").ifFalse("Thingrabbed");
    for (const char* from : {"Idle", "Run"}) {
        c->addTransition(from, "Smoke").ifTrigger("smoke");
        c->addTransition(from, "Attack").ifTrigger("thinAttacks");
    }
    c->addTransition("Idle", "Run").ifGreater("ThinRun", 0.5f);
    c->addTransition("Run", "Idle").ifLess("ThinRun", 0.5f);
    for (const char* from : {"Smoke", "Attack", "Hurt", "Throw"}) c->addTransition(from, "Idle").exitTime(1.0f);
    return c;
}

// Plays once and switches its object off: the spawn smoke, and the pooled death effect, which
// so gives itself back to the pool.
std::shared_ptr<const engine::AnimatorController> puffController(float seconds) {
    auto c = std::make_shared<engine::AnimatorController>();
    AnimationClip puff(seconds, false);
    puff.addAction(seconds, "", engine::activeKey(false));
    c->addState("Puff", puff);
    return c;
}

void buildThin(engine::GameObject& root, const std::shared_ptr<const engine::AnimatorController>& controller,
               const std::shared_ptr<const engine::AnimatorController>& smokePuff) {
    engine::Scene& scene = root.scene();
    root.transform().setPosition(kUnplacedAt);
    root.setLayer(kEnemyLayer);
    auto& body = root.addComponent<engine::Rigidbody>();
    body.setFreezeRotation(true);
    body.setLinearDamping(1.5f);
    auto& hitBox = root.addComponent<engine::BoxCollider>();
    hitBox.setOffset(game::ThinEnemy::kValues.hitBoxOffset);
    hitBox.setSize(game::ThinEnemy::kValues.hitBoxSize);
    root.addComponent<engine::SpriteRenderer>().setLook("Thin");
    root.addComponent<engine::Animator>().setController(controller);
    auto& thin = root.addComponent<game::ThinEnemy>();
    thin.playerbulletSF = "thinHurtHit";
    thin.thinsword = "thinSwordSwing";
    thin.drawthinSword = "thinSwordDraw";
    thin.thindeadsf = "thinDeath";

    engine::GameObject& sword = scene.create(kSword, &root);
    sword.setTag("thinhits");
    sword.setLayer(kEnemyLayer);
    auto& blade = sword.addComponent<engine::BoxCollider>();
    blade.setTrigger(true);
    // Long enough to reach a hero at the far end of the attack range.
    blade.setOffset({-0.95f, -0.45f});
    blade.setSize({1.1f, 0.6f});
    blade.setEnabled(false);

    engine::GameObject& smoke = scene.create(kSmoke, &root);
    smoke.addComponent<engine::SpriteRenderer>().setLook("SpawnSmoke");
    smoke.addComponent<engine::Animator>().setController(smokePuff);
    smoke.setActive(false);
}

}  // namespace

void registerEnemies() {
    engine::Layers::define(kEnemyLayer, "Enemy");
    engine::Physics::ignoreLayerCollision(kEnemyLayer, kEnemyLayer);
    defineThinLooks();
    auto thin = thinController();
    auto smoke = puffController(0.5f);
    engine::Templates::define("Thin", "Thin",
                              [thin, smoke](engine::GameObject& root) { buildThin(root, thin, smoke); });
    auto puff = puffController(0.8f);
    engine::Templates::define("EFthindeath", "EFthindeath", [puff](engine::GameObject& root) {
        root.addComponent<engine::SpriteRenderer>().setLook("ThinDeathFx");
        root.addComponent<engine::Animator>().setController(puff);
    });
}

std::vector<game::ObjectPoolItem> enemyPoolItems() {
    // The fifty-wave levels ask for up to nine enemies in one frame; all may grow beyond this.
    return {
        {10, engine::Prefab{"Thin"}, true},
        {6, engine::Prefab{"EFthindeath"}, true},
        {4, engine::Prefab{"bullet"}, true},
        {6, engine::Prefab{"MGbullet"}, true},
        {6, engine::Prefab{"MHbullet"}, true},
    };
}

}  // namespace scenes::prefabs
