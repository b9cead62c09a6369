/*
 * Assembles the object trees of the two heroes and the life bottle and registers them as
 * templates, so that a spawn runs a builder on a fresh root. registerHeroes is the entry point: it
 * sets up layers and looks, then hands the builders to the template registry. buildHero puts the
 * body together first and hangs markers and trigger areas under it as named children. Those names
 * are the link to the animator, whose clips switch the areas on and off by name.
 */
#include "scenes/prefabs/hero.h"

#include "actors/hero/drinking_bottle.h"
#include "actors/hero/grab.h"
#include "actors/hero/single_player.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/rigidbody.h"
#include "scenes/prefabs/hero_clips.h"
#include "scenes/prefabs/hero_looks.h"
#include "services/physics_layers.h"

#include <memory>
#include <utility>

namespace scenes::prefabs {
namespace {

using engine::AnimationClip;
using engine::AnimatorController;
using engine::GameObject;
using engine::Vec2;

constexpr Vec2 kBodySize = kHeroBodySize;

GameObject& child(GameObject& parent, const char* name, Vec2 at) {
    GameObject& object = parent.scene().create(name, &parent);
    object.transform().setLocalPosition({at.x, at.y, 0});
    return object;
}

engine::BoxCollider& triggerBox(GameObject& object, Vec2 offset, Vec2 size) {
    auto& box = object.addComponent<engine::BoxCollider>();
    box.setTrigger(true);
    box.setOffset(offset);
    box.setSize(size);
    return box;
}

void buildHero(GameObject& root, const HeroLooks& looks,
               const std::shared_ptr<const AnimatorController>& controller) {
    buildHeroBody(root, looks, controller);

    auto& hero = root.addComponent<game::SinglePlayer>();
    hero.ground = engine::Layers::mask({"Ground", "Ledge"});
    hero.healthstat.maxVal = 100.0f;
    hero.healthstat.currentVal = 100.0f;
    looks.nameSounds(hero);
    // With a body 1.3 tall centred on the root, this puts the marker at y = -0.65, on the bottom
    // edge of the solid box.
    hero.foot = &child(root, "foot", {0.0f, -kBodySize.y / 2});
    hero.Shootingpos = &child(root, "Shootingpos", {0.5f, 0.25f});
    GameObject& hand = child(root, "brumhand", {0.25f, -0.05f});
    // Sorting order 11 lies over the body's 10; the drawn stone further down uses 12 to lie over
    // both.
    addLook(hand, kBottleInHandLook, 11);
    hand.setActive(false);
    hero.brumhand = &hand;

    // Authored open: the grab area closes itself when it sets up.
    GameObject& grabArea = child(root, kGrabArea, {0.0f, 0.0f});
    grabArea.setTag("grab");
    grabArea.setLayer(game::layers::kPlayer);
    // Offset 0.9 with width 1.2 spans x from 0.3 to 1.5, so the area begins just inside the body's
    // front edge at 0.35.
    triggerBox(grabArea, kGrabAreaOffset, kGrabAreaSize);
    grabArea.addComponent<game::grab>().grabsound = looks.prefix + "_grab";

    for (const HitArea& area : kHitAreas) {
        GameObject& hit = child(root, area.name, {0.0f, 0.0f});
        hit.setTag(area.tag);
        hit.setLayer(game::layers::kPlayer);
        triggerBox(hit, area.offset, area.size);
        hit.setActive(false);
    }
    // Where the sling hand holds the drawn stone.
    GameObject& stone = child(root, kLoadedStone, {0.62f, 0.2f});
    addLook(stone, kLoadedStoneLook, 12);
    stone.setActive(false);
    hero.BulletPref = &stone;
}

void buildLifeBottle(GameObject& root) {
    addLook(root, kBottleLook, 5);
    // The box is 0.7 tall around the pivot, so its lower edge meets the ground when the pivot
    // stands at kBottleStandHeight.
    triggerBox(root, {0.0f, 0.0f}, {0.5f, 2 * kBottleStandHeight});
    GameObject& smoke = child(root, "Smoke", {0.0f, 0.1f});
    addLook(smoke, kSmokeLook, 6);
    smoke.setActive(false);

    static const auto controller = [] {
        auto c = std::make_shared<AnimatorController>();
        c->addTrigger("smoke");
        c->addDefaultAction("Smoke", engine::activeKey(false));
        c->addState("Idle", AnimationClip(1.0f, true));
        AnimationClip puff(0.6f, false);
        puff.addAction(0.0f, "Smoke", engine::activeKey(true));
        c->addState("Smoke", std::move(puff));
        c->addAnyStateTransition("Smoke").ifTrigger("smoke");
        // The puff ends after its 0.6 s; entering Idle applies the default action, which is what
        // hides the smoke again.
        c->addTransition("Smoke", "Idle").exitTime(1.0f);
        return std::shared_ptr<const AnimatorController>(c);
    }();
    root.addComponent<engine::Animator>().setController(controller);
    root.addComponent<game::drinkingbottle>();
}

}  // namespace

void buildHeroBody(GameObject& root, const HeroLooks& looks, std::shared_ptr<const AnimatorController> controller) {
    root.setLayer(game::layers::kPlayer);
    auto& body = root.addComponent<engine::Rigidbody>();
    body.setMass(1.0f);
    body.setGravityScale(1.5f);
    body.setFreezeRotation(true);
    root.addComponent<engine::BoxCollider>().setSize(kBodySize);
    addLook(root, looks.look("stand"), 10);
    root.addComponent<engine::Animator>().setController(std::move(controller));
}

void registerHeroes() {
    // Layers and looks are set up before a template can be built, since buildHero looks up layers
    // by name and the builders refer to looks by name.
    game::layers::defineLayers();
    defineHeroLooks();
    engine::Templates::define(kBrumkel, "Player", [](GameObject& root) {
        // Built on the first spawn and shared by later ones. The other hero's lambda keeps a
        // static of its own, because the clips carry that hero's looks.
        static const auto controller = heroController(brumkelLooks());
        buildHero(root, brumkelLooks(), controller);
    });
    engine::Templates::define(kZaravUvaze, "Player", [](GameObject& root) {
        static const auto controller = heroController(zaravUvazeLooks());
        buildHero(root, zaravUvazeLooks(), controller);
    });
    engine::Templates::define(kLifeBottle, "lifebottle", buildLifeBottle);
    registerSlap();
}

}  // namespace scenes::prefabs
