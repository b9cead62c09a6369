/*
 * Gives names to what the heroes show and sound like. A pose table is run through figure once per
 * hero, with that hero's palette, and stored under prefix plus pose name; the clips later ask for
 * a pose by the same name. A HeroLooks object carries just the prefix, so the same code serves
 * both heroes. defineHeroLooks has to run before these looks are shown, and addLook puts one on an
 * object.
 */
#include "scenes/prefabs/hero_looks.h"

#include "actors/hero/single_player.h"
#include "engine/render/look_key.h"
#include "engine/render/looks.h"
#include "engine/render/sprite_renderer.h"
#include "scenes/prefabs/hero_figure.h"

#include <vector>

namespace scenes::prefabs {
namespace {

using engine::Color;
using engine::Shape;
using engine::Vec2;

// Every pose of a hero, named after it: the stance and run, the air, and each move's frames.
struct NamedPose {
    const char* name;
    Pose pose;
};
// Values follow Pose's field order, and those left out keep their defaults. sword2 reads: front
// leg 25, back leg -20, front arm 85, back arm -40, crouch 0.05, tilt -10, no shift, sword in
// hand. The names are plain strings matched with those in the clips, so rename them in both
// places.
const NamedPose kPoses[] = {
    {"stand", {4, -4, 6, -6}},
    {"stand2", {4, -4, 8, -8, 0.02f}},
    {"run1", {35, -30, -40, 35, 0.03f}},
    {"run2", {-20, 25, 30, -30}},
    {"jump", {50, -10, 150, 120, 0.08f}},
    {"fall", {20, -25, 100, -100}},
    {"sword1", {10, -15, 165, -30, 0.02f, 4, {}, Prop::Sword}},
    {"sword2", {25, -20, 85, -40, 0.05f, -10, {}, Prop::Sword}},
    {"kick", {95, -8, -40, 45, 0, 12}},
    {"dive1", {30, -30, 120, 100, 0.12f, -20}},
    {"dive2", {10, -15, 175, 170, 0, -78, {0, -0.2f}}},
    {"spin1", {20, -20, 95, -95, 0.03f, 0, {}, Prop::Sword}},
    {"spin2", {20, -20, 95, -95, 0.03f, 0, {}, Prop::Sword, true}},
    {"grab", {30, -25, 100, 88, 0.05f, -8}},
    {"hold", {15, -15, 85, 75, 0.03f, -3}},
    {"punch1", {20, -20, 92, -35, 0.03f, -10}},
    {"punch2", {20, -20, -25, 100, 0.03f, -12}},
    {"flip1", {100, 90, 150, 140, 0.12f, 90, {0, 0.3f}}},
    {"flip2", {100, 90, 150, 140, 0.12f, 180, {0, 0.5f}}},
    {"flip3", {100, 90, 150, 140, 0.12f, 270, {0, 0.3f}}},
    {"scissor", {110, -70, 120, -120, 0, 10}},
    {"sling1", {15, -15, 90, -85, 0.02f, 0, {}, Prop::SlingDrawn}},
    {"sling2", {15, -15, 90, -20, 0.02f, 0, {}, Prop::Sling}},
    {"drink", {5, -5, 168, -20, 0, 8, {}, Prop::Bottle}},
    {"hurt", {15, -20, 40, -60, 0.03f, 15}},
    {"blasted", {40, -40, 150, -150, 0, 35}},
    {"dead1", {30, -20, 120, -60, 0.1f, 55}},
    {"dead2", {5, -5, 175, 160, 0, 90, {0.35f, -0.2f}}},
};

void defineHero(const HeroLooks& looks, const Palette& palette, bool hooded) {
    for (const NamedPose& named : kPoses) engine::Looks::define(looks.look(named.name), figure(palette, named.pose, hooded));
    // The portrait takes the default pose, with the limbs hanging straight and the hand empty.
    engine::Looks::define(looks.look("portrait"), figure(palette, {}, hooded));
}

// Colours are in Palette's order: skin, cloth, trousers, accent, hair, boots. In figure the boots
// colour paints the strip across the hips.
const Palette kBrumkelPalette{{0.96f, 0.8f, 0.62f, 1}, {0.58f, 0.34f, 0.17f, 1}, {0.27f, 0.21f, 0.15f, 1},
                              {0.86f, 0.14f, 0.12f, 1}, {0.22f, 0.13f, 0.08f, 1}, {0.15f, 0.1f, 0.07f, 1}};
const Palette kZaravPalette{{0.88f, 0.72f, 0.58f, 1}, {0.36f, 0.2f, 0.56f, 1}, {0.14f, 0.26f, 0.22f, 1},
                            {0.26f, 0.12f, 0.42f, 1}, {0.95f, 0.76f, 0.2f, 1}, {0.95f, 0.76f, 0.2f, 1}};

std::vector<Shape> bottle(float scale) {
    // Used for positions and sizes alike, so the bottle shrinks about its pivot: at 0.6 the body
    // becomes 0.216 by 0.252.
    auto at = [scale](float x, float y) { return Vec2{x * scale, y * scale}; };
    return {Shape::rect(at(0, -0.08f), at(0.36f, 0.42f), {0.85f, 0.12f, 0.2f, 0.9f}),
            Shape::rect(at(0, 0.2f), at(0.14f, 0.16f), {0.85f, 0.12f, 0.2f, 0.9f}),
            Shape::rect(at(0, 0.31f), at(0.17f, 0.07f), {0.55f, 0.38f, 0.2f, 1}),
            Shape::rect(at(-0.08f, -0.02f), at(0.05f, 0.24f), {1, 1, 1, 0.45f}),
            Shape::rect(at(0, -0.1f), at(0.05f, 0.18f), {1, 1, 1, 0.9f}),
            Shape::rect(at(0, -0.1f), at(0.18f, 0.05f), {1, 1, 1, 0.9f})};
}

}  // namespace

engine::AnimationClip HeroLooks::clip(std::initializer_list<const char*> poses, float length, bool loop) const {
    engine::AnimationClip result(length, loop);
    // Two poses over 0.3 s start at 0 and 0.15, and the last one stays until the clip ends. An
    // empty list gives a clip with no pose keys.
    const float step = length / static_cast<float>(poses.size());
    float at = 0.0f;
    for (const char* pose : poses) {
        result.addAction(at, "", engine::lookKey(look(pose)));
        at += step;
    }
    return result;
}

// Fields and sound names do not always correspond: brumHardHit gets "<prefix>_yell" and
// brumholdpalakhmoon "<prefix>_drawsling". The grab sound is not set here, as it belongs to the
// grab area, where buildHero names it.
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
    // Made on first use and kept until the program ends, so the clip builders can hold a reference
    // to it.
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
    engine::Looks::define(kLoadedStoneLook, {Shape::circle({0, 0}, 0.08f, {0.55f, 0.52f, 0.48f, 1})});
    engine::Looks::define(kSmokeLook, {Shape::circle({-0.15f, 0.0f}, 0.22f, {0.85f, 0.85f, 0.9f, 0.7f}),
                                       Shape::circle({0.15f, 0.05f}, 0.25f, {0.9f, 0.9f, 0.95f, 0.7f}),
                                       Shape::circle({0.0f, 0.25f}, 0.2f, {0.95f, 0.95f, 1.0f, 0.7f})});
}

// Adds a new renderer on every call, so call it once per object.
void addLook(engine::GameObject& object, const std::string& look, int order) {
    auto& sprite = object.addComponent<engine::SpriteRenderer>();
    sprite.setLook(look);
    sprite.setSortingOrder(order);
}

}  // namespace scenes::prefabs
