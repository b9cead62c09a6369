// The level's ground, end walls, trampoline, ceiling, graveyard scenery and zones (the crypt
// roof where the hero is out of the enemies' reach, the mausoleum's darkness), and its screen.
// The camera keeps x in -14..5.3 and y in 0..0.8 and shows 8.9 units to each side, so the
// walls stand at the edges of what it can ever show.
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

using engine::Color;
using engine::GameObject;
using engine::Shape;
using engine::Vec2;
using engine::Vec3;
using prefabs::addLook;

constexpr float kLeftWall = -22.6f;   // inner faces
constexpr float kRightWall = 13.9f;
constexpr float kGroundLeft = -25.0f, kGroundRight = 16.5f;
constexpr float kCeilingBottom = 4.6f;
// The crypt against the left wall: a jump high, solid for the heroes only.
constexpr float kCryptLeft = kLeftWall, kCryptWidth = 3.0f, kCryptHeight = 1.1f;
// The mausoleum whose darkness tints whoever stands in it.
constexpr float kMausoleumX = 7.5f;
constexpr Vec2 kMausoleumSize{3.4f, 3.6f};

void defineLooks() {
    using engine::Looks;
    const float width = kGroundRight - kGroundLeft;
    Looks::define("sky", {Shape::rect({0, 0}, {width + 4, 16}, {0.09f, 0.1f, 0.2f, 1}),
                          Shape::rect({0, -4}, {width + 4, 8}, {0.16f, 0.15f, 0.28f, 1}),
                          Shape::rect({0, -6.5f}, {width + 4, 3}, {0.26f, 0.2f, 0.32f, 1})});
    Looks::define("moon", {Shape::circle({0, 0}, 1.1f, {0.95f, 0.93f, 0.8f, 1}),
                           Shape::circle({0.35f, 0.25f}, 0.25f, {0.85f, 0.83f, 0.7f, 1}),
                           Shape::circle({-0.3f, -0.35f}, 0.18f, {0.85f, 0.83f, 0.7f, 1})});
    Looks::define("hills", {Shape::ellipse({-14, -1}, {22, 6}, {0.13f, 0.16f, 0.2f, 1}),
                            Shape::ellipse({2, -1.5f}, {26, 5}, {0.11f, 0.14f, 0.18f, 1}),
                            Shape::ellipse({14, -0.8f}, {16, 6}, {0.13f, 0.16f, 0.2f, 1})});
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
    Looks::define("grave", {Shape::rect({0, 0.3f}, {0.6f, 0.6f}, {0.5f, 0.5f, 0.55f, 1}),
                            Shape::ellipse({0, 0.6f}, {0.6f, 0.4f}, {0.5f, 0.5f, 0.55f, 1}),
                            Shape::rect({0, 0.5f}, {0.06f, 0.3f}, {0.3f, 0.3f, 0.34f, 1}),
                            Shape::rect({0, 0.55f}, {0.22f, 0.06f}, {0.3f, 0.3f, 0.34f, 1})});
    Looks::define("cross", {Shape::rect({0, 0.5f}, {0.12f, 1.0f}, {0.4f, 0.3f, 0.22f, 1}),
                            Shape::rect({0, 0.72f}, {0.5f, 0.1f}, {0.4f, 0.3f, 0.22f, 1})});
    Looks::define("crypt", {Shape::rect({0, 0}, {kCryptWidth, kCryptHeight}, {0.4f, 0.4f, 0.45f, 1}),
                            Shape::rect({0, kCryptHeight / 2 - 0.06f}, {kCryptWidth + 0.2f, 0.14f}, {0.5f, 0.5f, 0.55f, 1}),
                            Shape::rect({0.4f, -0.15f}, {0.5f, 0.7f}, {0.12f, 0.1f, 0.12f, 1}),
                            Shape::line({-1.1f, 0.1f}, {-0.5f, -0.3f}, 0.04f, {0.3f, 0.3f, 0.34f, 1})});
    const float h = kMausoleumSize.y;
    Looks::define("mausoleum", {Shape::rect({0, h / 2 - 0.2f}, {kMausoleumSize.x - 0.4f, h - 0.4f}, {0.2f, 0.19f, 0.23f, 1}),
                                Shape::polygon({{0, h + 0.4f}, {-kMausoleumSize.x / 2, h - 0.4f}, {kMausoleumSize.x / 2, h - 0.4f}},
                                               {0.25f, 0.24f, 0.28f, 1}),
                                Shape::rect({0, 1.1f}, {1.6f, 2.2f}, {0.03f, 0.03f, 0.05f, 1}),
                                Shape::ellipse({0, 2.2f}, {1.6f, 0.9f}, {0.03f, 0.03f, 0.05f, 1}),
                                Shape::rect({-1.2f, 1.4f}, {0.3f, 2.8f}, {0.3f, 0.29f, 0.33f, 1}),
                                Shape::rect({1.2f, 1.4f}, {0.3f, 2.8f}, {0.3f, 0.29f, 0.33f, 1})});
    const Color bark{0.12f, 0.1f, 0.1f, 1};
    Looks::define("deadtree", {Shape::rect({0, 1.3f}, {0.3f, 2.6f}, bark),
                               Shape::line({0, 2.0f}, {0.9f, 2.8f}, 0.12f, bark),
                               Shape::line({0, 1.6f}, {-0.8f, 2.3f}, 0.1f, bark),
                               Shape::line({0.5f, 2.45f}, {0.5f, 3.0f}, 0.07f, bark)});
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
    const float cryptX = kCryptLeft + kCryptWidth / 2;
    GameObject& crypt = place(scene, "Crypt", {cryptX, kGroundTop + kCryptHeight / 2, 0}, "crypt", -30);
    crypt.setLayer(game::layers::kLedge);
    box(crypt, {kCryptWidth, kCryptHeight});
    GameObject& roof = scene.create("Upground");
    roof.setTag("Upground");
    roof.transform().setPosition({cryptX, kGroundTop + kCryptHeight, 0});
    area(roof, {0, 0.75f}, {kCryptWidth, 1.5f});

    GameObject& mausoleum = place(scene, "blacker", {kMausoleumX, kGroundTop, 0}, "mausoleum", -40);
    mausoleum.setTag("blacker");
    area(mausoleum, {0, kMausoleumSize.y / 2}, kMausoleumSize);
}

}  // namespace

void buildLevel(engine::Scene& scene, GamePlayParts& parts) {
    game::layers::defineLayers();  // the crypt's ledge and the box keep their rules in every level
    defineLooks();
    const float midX = (kGroundLeft + kGroundRight) / 2;

    place(scene, "Sky", {midX, 1, 0}, "sky", -100);
    place(scene, "Moon", {-11, 3, 0}, "moon", -95);
    place(scene, "Hills", {midX, kGroundTop, 0}, "hills", -90);
    struct Prop {
        const char* look;
        float x;
    };
    for (Prop prop : {Prop{"deadtree", -19}, Prop{"grave", -16.5f}, Prop{"cross", -13}, Prop{"grave", -10.5f},
                      Prop{"deadtree", -6}, Prop{"grave", -2.5f}, Prop{"cross", 0.5f}, Prop{"grave", 4},
                      Prop{"deadtree", 7.5f}, Prop{"cross", 10}, Prop{"grave", 12}})
        place(scene, "Scenery", {prop.x, kGroundTop, 0}, prop.look, -50);

    GameObject& ground = place(scene, "Ground", {midX, kGroundTop - 2, 0}, "ground", -10);
    ground.setLayer(engine::Layers::named("Ground"));
    box(ground, {kGroundRight - kGroundLeft, 4});

    box(place(scene, "WallLeft", {kLeftWall - 0.5f, 4, 0}, "wall", -8), {1, 16});
    box(place(scene, "WallRight", {kRightWall + 0.5f, 4, 0}, "wall", -8), {1, 16});

    GameObject& ceiling = place(scene, "Ceilling", {midX, kCeilingBottom + 0.5f, 0}, "ceiling", -8);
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
