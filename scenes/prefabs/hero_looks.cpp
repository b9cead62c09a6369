#include "scenes/prefabs/hero_looks.h"

#include "actors/hero/single_player.h"
#include "engine/render/look_key.h"
#include "engine/render/looks.h"
#include "engine/render/sprite_renderer.h"

#include <vector>

namespace scenes::prefabs {
namespace {

using engine::Color;
using engine::Shape;
using engine::Vec2;

struct Palette {
    Color skin, cloth, trousers, accent, hair, boots;
};

// The limbs' swing in degrees (0 hangs straight down) for one pose.
struct Pose {
    float frontLeg = 0, backLeg = 0, frontArm = 0, backArm = 0;
    float crouch = 0;  // how much the body sinks
};

// A limb of `length` hanging from `top`, swung by `degrees` toward +x.
Shape limb(Vec2 top, float length, float width, float degrees, Color color) {
    const float radians = degrees * 3.14159265f / 180.0f;
    const Vec2 centre{top.x + std::sin(radians) * length / 2, top.y - std::cos(radians) * length / 2};
    return Shape::rect(centre, {width, length}, color, degrees);
}

// A figure 1.3 units tall standing on y = -0.65, facing +x.
std::vector<Shape> figure(const Palette& p, const Pose& pose, bool hooded) {
    const float sink = pose.crouch;
    const Vec2 hip{0.0f, -0.22f - sink};
    const Vec2 shoulder{0.0f, 0.2f - sink};
    std::vector<Shape> s;
    s.push_back(limb({hip.x - 0.05f, hip.y}, 0.43f, 0.15f, pose.backLeg, p.trousers));
    s.push_back(limb({shoulder.x - 0.06f, shoulder.y}, 0.4f, 0.12f, pose.backArm, p.skin));
    if (hooded) s.push_back(Shape::polygon({{-0.1f, 0.3f - sink}, {-0.42f, -0.45f - sink}, {0.05f, -0.35f - sink}}, p.accent));
    s.push_back(Shape::rect({0.0f, -0.02f - sink}, {0.46f, 0.48f}, p.cloth));
    s.push_back(Shape::rect({0.0f, -0.22f - sink}, {0.48f, 0.07f}, p.boots));
    s.push_back(limb({hip.x + 0.05f, hip.y}, 0.43f, 0.15f, pose.frontLeg, p.trousers));
    s.push_back(limb({shoulder.x + 0.06f, shoulder.y}, 0.4f, 0.12f, pose.frontArm, p.skin));
    const Vec2 head{0.03f, 0.42f - sink};
    s.push_back(Shape::circle(head, 0.19f, p.skin));
    if (hooded) {
        s.push_back(Shape::polygon({{head.x - 0.22f, head.y - 0.05f}, {head.x - 0.05f, head.y + 0.36f},
                                    {head.x + 0.2f, head.y + 0.08f}, {head.x + 0.12f, head.y + 0.02f},
                                    {head.x - 0.12f, head.y + 0.05f}},
                                   p.hair));
    } else {
        s.push_back(Shape::ellipse({head.x - 0.04f, head.y + 0.12f}, {0.36f, 0.16f}, p.hair));
        s.push_back(Shape::rect({head.x, head.y + 0.06f}, {0.4f, 0.06f}, p.accent));
        s.push_back(Shape::line({head.x - 0.2f, head.y + 0.06f}, {head.x - 0.36f, head.y - 0.06f}, 0.05f, p.accent));
    }
    s.push_back(Shape::circle({head.x + 0.1f, head.y + 0.01f}, 0.03f, {0.1f, 0.1f, 0.12f, 1}));
    return s;
}

void defineHero(const HeroLooks& looks, const Palette& palette, bool hooded) {
    using engine::Looks;
    Looks::define(looks.look("stand"), figure(palette, {4, -4, 6, -6, 0}, hooded));
    Looks::define(looks.look("stand2"), figure(palette, {4, -4, 8, -8, 0.02f}, hooded));
    Looks::define(looks.look("run1"), figure(palette, {35, -30, -40, 35, 0.03f}, hooded));
    Looks::define(looks.look("run2"), figure(palette, {-20, 25, 30, -30, 0}, hooded));
    Looks::define(looks.look("jump"), figure(palette, {50, -10, 150, 120, 0.08f}, hooded));
    Looks::define(looks.look("fall"), figure(palette, {20, -25, 100, -100, 0}, hooded));
    std::vector<Shape> portrait = figure(palette, {}, hooded);
    Looks::define(looks.look("portrait"), portrait);
}

const Palette kBrumkelPalette{{0.96f, 0.8f, 0.62f, 1}, {0.58f, 0.34f, 0.17f, 1}, {0.27f, 0.21f, 0.15f, 1},
                              {0.86f, 0.14f, 0.12f, 1}, {0.22f, 0.13f, 0.08f, 1}, {0.15f, 0.1f, 0.07f, 1}};
const Palette kZaravPalette{{0.88f, 0.72f, 0.58f, 1}, {0.36f, 0.2f, 0.56f, 1}, {0.14f, 0.26f, 0.22f, 1},
                            {0.26f, 0.12f, 0.42f, 1}, {0.95f, 0.76f, 0.2f, 1}, {0.95f, 0.76f, 0.2f, 1}};

std::vector<Shape> bottle(float scale) {
    auto at = [scale](float x, float y) { return Vec2{x * scale, y * scale}; };
    return {Shape::rect(at(0, -0.08f), at(0.36f, 0.42f), {0.85f, 0.12f, 0.2f, 0.9f}),
            Shape::rect(at(0, 0.2f), at(0.14f, 0.16f), {0.85f, 0.12f, 0.2f, 0.9f}),
            Shape::rect(at(0, 0.31f), at(0.17f, 0.07f), {0.55f, 0.38f, 0.2f, 1}),
            Shape::rect(at(-0.08f, -0.02f), at(0.05f, 0.24f), {1, 1, 1, 0.45f}),
            Shape::rect(at(0, -0.1f), at(0.05f, 0.18f), {1, 1, 1, 0.9f}),
            Shape::rect(at(0, -0.1f), at(0.18f, 0.05f), {1, 1, 1, 0.9f})};
}

}  // namespace

engine::AnimationClip HeroLooks::clip(std::initializer_list<const char*> poses, float length) const {
    engine::AnimationClip result(length, true);
    const float step = length / static_cast<float>(poses.size());
    float at = 0.0f;
    for (const char* pose : poses) {
        result.addAction(at, "", engine::lookKey(look(pose)));
        at += step;
    }
    return result;
}

void HeroLooks::nameSounds(game::SinglePlayer& hero) const {
    auto clip = [this](const char* what) { return prefix + "_" + what; };
    hero.brumkicksf = clip("kick");
    hero.brumholdpalakhmoon = clip("drawsling");
    hero.brumswordsf = clip("sword");
    hero.brumHardHit = clip("yell");
    hero.brumspinsf = clip("spin");
    hero.brumjumpsf = clip("jump");
    hero.brumdivesf = clip("dive");
    hero.brumbulletsf = clip("stone");
    hero.brumopenbottlesf = clip("openbottle");
    hero.brumdeathssf = clip("death");
    hero.brumslurpingSf = clip("slurp");
    hero.brumwaaaahSf = clip("waaah");
}

const HeroLooks& brumkelLooks() {
    static const HeroLooks looks{"brumkel"};
    return looks;
}

const HeroLooks& zaravUvazeLooks() {
    static const HeroLooks looks{"zaravuvaze"};
    return looks;
}

void defineHeroLooks() {
    defineHero(brumkelLooks(), kBrumkelPalette, false);
    defineHero(zaravUvazeLooks(), kZaravPalette, true);
    engine::Looks::define(kBottleLook, bottle(1.0f));
    engine::Looks::define(kBottleInHandLook, bottle(0.6f));
    engine::Looks::define(kSmokeLook, {Shape::circle({-0.15f, 0.0f}, 0.22f, {0.85f, 0.85f, 0.9f, 0.7f}),
                                       Shape::circle({0.15f, 0.05f}, 0.25f, {0.9f, 0.9f, 0.95f, 0.7f}),
                                       Shape::circle({0.0f, 0.25f}, 0.2f, {0.95f, 0.95f, 1.0f, 0.7f})});
}

void addLook(engine::GameObject& object, const std::string& look, int order) {
    auto& sprite = object.addComponent<engine::SpriteRenderer>();
    sprite.setLook(look);
    sprite.setSortingOrder(order);
}

}  // namespace scenes::prefabs
