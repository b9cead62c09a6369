// The level's sky, ground, end walls, trampoline, ceiling and zones (the crypt roof where the
// hero is out of the enemies' reach, the mausoleum's darkness), and its screen. What the crypt,
// the mausoleum and the scenery look like is each world's backdrop's (backdrops.cpp).
#include "scenes/gameplay/gameplay_builder.h"

#include "actors/hero/ceilling_controller.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layers.h"
#include "engine/render/looks.h"
#include "engine/render/sprite_renderer.h"
#include "scenes/kit/scene_kit.h"
#include "scenes/prefabs/hero.h"
#include "scenes/prefabs/hero_looks.h"
#include "services/physics_layers.h"

#include <vector>

namespace scenes::gameplay {
namespace {

using engine::GameObject;
using engine::Shape;
using engine::Vec2;
using engine::Vec3;
using prefabs::addLook;

constexpr float kCeilingBottom = 4.6f;

void defineLooks() {
    using engine::Looks;
    const float width = kGroundRight - kGroundLeft;
    Looks::define("sky", {Shape::rect({0, 0}, {width + 4, 16}, {0.09f, 0.1f, 0.2f, 1}),
                          Shape::rect({0, -4}, {width + 4, 8}, {0.16f, 0.15f, 0.28f, 1}),
                          Shape::rect({0, -6.5f}, {width + 4, 3}, {0.26f, 0.2f, 0.32f, 1})});
    Looks::define("ground", {Shape::rect({0, 0}, {width, 4}, {0.28f, 0.2f, 0.15f, 1}),
                             Shape::rect({0, 1.85f}, {width, 0.3f}, {0.2f, 0.36f, 0.18f, 1}),
                             Shape::rect({0, 1.2f}, {width, 0.08f}, {0.23f, 0.17f, 0.12f, 1})});
    Looks::define("wall", {Shape::rect({0, 0}, {1, 16}, {0.35f, 0.34f, 0.38f, 1}),
                           Shape::rect({0.3f, 0}, {0.12f, 16}, {0.27f, 0.26f, 0.3f, 1})});
    Looks::define("ceiling", {Shape::rect({0, 0}, {width, 1}, {0.22f, 0.2f, 0.24f, 1}),
                              Shape::rect({0, -0.45f}, {width, 0.1f}, {0.16f, 0.14f, 0.18f, 1})});
    Looks::define("trampoline", {Shape::rect({-0.7f, -0.1f}, {0.1f, 0.2f}, {0.3f, 0.3f, 0.32f, 1}),
                                 Shape::rect({0.7f, -0.1f}, {0.1f, 0.2f}, {0.3f, 0.3f, 0.32f, 1}),
                                 Shape::rect({0, 0.05f}, {1.6f, 0.14f}, {0.8f, 0.2f, 0.2f, 1}),
                                 Shape::rect({0, 0.05f}, {1.2f, 0.05f}, {0.95f, 0.85f, 0.3f, 1})});
}

// Scenery stays where it is put: the cameras keep it in their backdrop pictures.
GameObject& place(engine::Scene& scene, const char* name, Vec3 at, const char* look, int order) {
    GameObject& object = scene.create(name);
    object.transform().setPosition(at);
    addLook(object, look, order);
    object.getComponent<engine::SpriteRenderer>()->setStill(true);
    return object;
}

engine::BoxCollider& box(GameObject& object, Vec2 size) {
    auto& collider = object.addComponent<engine::BoxCollider>();
    collider.setSize(size);
    return collider;
}

engine::BoxCollider& area(GameObject& object, Vec2 offset, Vec2 size) {
    auto& collider = box(object, size);
    collider.setOffset(offset);
    collider.setTrigger(true);
    return collider;
}

void buildZones(engine::Scene& scene) {
    // The crypt's roof is raised ground: enemies stop chasing a hero up there, and walk through
    // the crypt itself, which only the heroes stand on.
    GameObject& crypt = scene.create("Crypt");
    crypt.transform().setPosition({kCryptCentre.x, kCryptCentre.y, 0});
    crypt.setLayer(game::layers::kLedge);
    box(crypt, {kCryptWidth, kCryptHeight});
    GameObject& roof = scene.create("Upground");
    roof.setTag("Upground");
    roof.transform().setPosition({kCryptCentre.x, kGroundTop + kCryptHeight, 0});
    area(roof, {0, 0.75f}, {kCryptWidth, 1.5f});

    GameObject& mausoleum = scene.create("blacker");
    mausoleum.transform().setPosition({kMausoleumX, kGroundTop, 0});
    mausoleum.setTag("blacker");
    area(mausoleum, {0, kMausoleumSize.y / 2}, kMausoleumSize);
}

}  // namespace

void buildLevel(engine::Scene& scene, GamePlayParts& parts) {
    game::layers::defineLayers();  // the crypt's ledge and the box keep their rules in every level
    defineLooks();
    // Behind every world's backdrop; it shows where no backdrop is switched on.
    place(scene, "Sky", {kGroundMidX, 1, 0}, "sky", -100);

    GameObject& ground = place(scene, "Ground", {kGroundMidX, kGroundTop - 2, 0}, "ground", -10);
    ground.setLayer(engine::Layers::named("Ground"));
    box(ground, {kGroundRight - kGroundLeft, 4});

    box(place(scene, "WallLeft", {kLeftWall - 0.5f, 4, 0}, "wall", -8), {1, 16});
    box(place(scene, "WallRight", {kRightWall + 0.5f, 4, 0}, "wall", -8), {1, 16});

    GameObject& ceiling = place(scene, "Ceilling", {kGroundMidX, kCeilingBottom + 0.5f, 0}, "ceiling", -8);
    box(ceiling, {kGroundRight - kGroundLeft, 1});
    ceiling.addComponent<game::CeillingController>();

    GameObject& trampoline = place(scene, "Trampoline", {-9, kGroundTop + 0.1f, 0}, "trampoline", -5);
    trampoline.setTag("Trampoline");
    box(trampoline, {1.6f, 0.4f}).setTrigger(true);

    buildZones(scene);

    // One bottle stands in the level itself until the directors hand bottles out.
    scene.instantiate(prefabs::kLifeBottle, {3, kGroundTop + prefabs::kBottleStandHeight, 0});

    GameObject& canvas = kit::canvas(scene);
    parts.canvas = &canvas;
    parts.hud = &kit::layer(canvas, "Hud");
    parts.notice = &kit::layer(canvas, "Notice");
    parts.choice = &kit::layer(canvas, "Choice");
    parts.panels = &kit::layer(canvas, "Panels");
}

}  // namespace scenes::gameplay
