/*
 * Draws three bosses in eight poses each and registers every drawing as a named look, along with
 * two effect looks. defineBossLooks takes each style through defineStyle, which builds a list of
 * shapes in shared authored coordinates, lets placed scale and shift them for that boss, and
 * stores them under the name bossLook gives. Code that shows a boss has to ask bossLook for the
 * same name, after defineBossLooks has run. Shapes are painted in list order, so the order of the
 * push_back calls decides what covers what. The figures face left: negative x is toward the hero.
 */
#include "scenes/prefabs/boss_looks.h"

#include "engine/render/looks.h"
#include "scenes/prefabs/enemy_parts.h"

#include <array>
#include <vector>

namespace scenes::prefabs {
namespace {

using engine::Color;
using engine::Shape;
using engine::Vec2;

// Both the poses that get drawn and the endings of their names come from this table, as in
// "BossA_stand". A new pose needs a row here, and the array size has to grow with it.
constexpr std::array<std::pair<BossPose, const char*>, 8> kPoseNames = {{
    {BossPose::Stand, "stand"},
    {BossPose::Walk, "walk"},
    {BossPose::Strike, "strike"},
    {BossPose::Kick, "kick"},
    {BossPose::Ground, "ground"},
    {BossPose::Laugh, "laugh"},
    {BossPose::Hurt, "hurt"},
    {BossPose::Dead, "dead"},
}};

constexpr Color kMouth{0.15f, 0.05f, 0.05f, 1}, kHorn{0.92f, 0.88f, 0.72f, 1};

// The colours are told apart only by their position, so their order must follow the fields of
// BossStyle.
const BossStyle kBossA{"BossA", 1.0f, BossWeapon::Mace, {0.33f, 0.55f, 0.2f, 1}, {0.55f, 0.72f, 0.35f, 1},
                       {0.32f, 0.22f, 0.12f, 1}, {0.45f, 0.66f, 0.3f, 1}, {1.0f, 0.85f, 0.1f, 1},
                       {0.45f, 0.3f, 0.15f, 1}, {0.42f, 0.42f, 0.48f, 1}};
// Claws are drawn without a shaft, so the shaft colour has no effect for this style.
const BossStyle kBossB{"BossB", 0.95f, BossWeapon::Claws, {0.24f, 0.2f, 0.3f, 1}, {0.4f, 0.34f, 0.46f, 1},
                       {0.16f, 0.13f, 0.2f, 1}, {0.62f, 0.6f, 0.66f, 1}, {1.0f, 0.1f, 0.08f, 1},
                       {0.24f, 0.2f, 0.3f, 1}, {0.92f, 0.9f, 0.8f, 1}};
const BossStyle kBossC{"BossC", 1.1f, BossWeapon::Hammer, {0.86f, 0.9f, 0.96f, 1}, {0.72f, 0.82f, 0.94f, 1},
                       {0.74f, 0.8f, 0.9f, 1}, {0.42f, 0.62f, 0.85f, 1}, {0.08f, 0.15f, 0.55f, 1},
                       {0.4f, 0.28f, 0.18f, 1}, {0.55f, 0.8f, 0.96f, 1}};

// Where the front hand is and where the weapon's business end points, per pose.
struct Reach {
    Vec2 hand, tip;
};

// Points are in authored units, before the boss's scale. Standing, walking, kicking and being hurt
// share the default, with the weapon hanging low in front; a lying boss does not come through
// here.
Reach reachOf(BossPose pose) {
    switch (pose) {
        case BossPose::Strike: return {{-1.55f, 0.15f}, {-2.7f, 0.25f}};
        case BossPose::Ground: return {{-1.25f, -0.75f}, {-2.2f, -1.45f}};
        case BossPose::Laugh: return {{-0.55f, -0.2f}, {-0.8f, -1.1f}};
        default: return {{-1.0f, -0.45f}, {-1.3f, -1.35f}};
    }
}

// Draws the weapon from the grip at `hand` to `tip`, so one pair of points serves all three kinds.
// A weapon kind without a case would add no shapes.
void addWeapon(std::vector<Shape>& s, const BossStyle& style, Vec2 hand, Vec2 tip) {
    switch (style.weapon) {
        case BossWeapon::Mace:
            s.push_back(Shape::line(hand, tip, 0.12f, style.weaponShaft));
            for (Vec2 spike : {Vec2{0.42f, 0}, Vec2{-0.42f, 0}, Vec2{0, 0.42f}, Vec2{0, -0.42f}})
                s.push_back(Shape::line(tip, tip + spike, 0.08f, kHorn));
            // The ball goes on after the spikes to cover their inner ends.
            s.push_back(Shape::circle(tip, 0.32f, style.weaponHead));
            break;
        case BossWeapon::Claws: {
            // Three claws spread from the hand toward the tip.
            const Vec2 toward = (tip - hand) * 0.8f;
            // The claws stop at four fifths of the reach and end 0.18 apart in height. In a
            // strike, from (-1.55, 0.15) toward (-2.7, 0.25), they end at x -2.47 and y 0.05, 0.23
            // and 0.41.
            for (float spread : {-0.18f, 0.0f, 0.18f})
                s.push_back(Shape::line(hand, hand + toward + Vec2{0, spread}, 0.08f, style.weaponHead));
            break;
        }
        case BossWeapon::Hammer:
            s.push_back(Shape::line(hand, tip, 0.1f, style.weaponShaft));
            // The head is centred on the tip and stays upright whatever the angle of the shaft.
            s.push_back(Shape::rect(tip, {0.5f, 0.75f}, style.weaponHead));
            break;
    }
}

// Builds any pose but Dead, from back to front: legs, back arm, body, head, weapon, front arm.
std::vector<Shape> standingFigure(const BossStyle& st, BossPose pose) {
    std::vector<Shape> s;
    const bool laughing = pose == BossPose::Laugh, hurt = pose == BossPose::Hurt;
    const float lean = hurt ? 0.2f : 0.0f;  // a hurt boss leans back, away from the hero
    // Legs: a step apart while walking, the front one thrown forward in a kick.
    if (pose == BossPose::Kick) {
        s.push_back(Shape::rect({0.35f, -1.25f}, {0.5f, 0.9f}, st.legs));
        s.push_back(Shape::line({-0.3f, -0.85f}, {-1.55f, -0.95f}, 0.45f, st.legs));
    } else {
        // Opposite angles swing the legs apart; at 0 they stand straight.
        const float stride = pose == BossPose::Walk ? 15.0f : 0.0f;
        s.push_back(Shape::rect({0.38f, -1.25f}, {0.5f, 0.9f}, st.legs, -stride));
        s.push_back(Shape::rect({-0.38f, -1.25f}, {0.5f, 0.9f}, st.legs, stride));
    }
    s.push_back(Shape::rect({0.75f + lean, -0.2f}, {0.35f, 1.0f}, st.fur, 10));  // back arm
    s.push_back(Shape::ellipse({lean, -0.15f}, {1.9f, 1.9f}, st.fur));
    s.push_back(Shape::ellipse({-0.25f + lean, -0.3f}, {1.05f, 1.2f}, st.belly));
    // The head moves twice as far as the body, so a hurt boss bends rather than slides: the body
    // shifts by 0.2, the head by 0.4, and the legs stay put.
    const Vec2 head{-0.25f + 2 * lean, laughing ? 1.2f : 1.1f};
    // Horns, crest or hood follow from the weapon, so giving a style another weapon changes its
    // head too. They come before the face, which covers their lower ends.
    if (st.weapon == BossWeapon::Mace) {
        s.push_back(Shape::polygon({head + Vec2{-0.3f, 0.35f}, head + Vec2{-0.5f, 0.8f}, head + Vec2{-0.1f, 0.45f}}, kHorn));
        s.push_back(Shape::polygon({head + Vec2{0.25f, 0.38f}, head + Vec2{0.35f, 0.85f}, head + Vec2{0.45f, 0.3f}}, kHorn));
    } else if (st.weapon == BossWeapon::Claws) {
        s.push_back(Shape::polygon({head + Vec2{-0.1f, 0.4f}, head + Vec2{0.05f, 0.95f}, head + Vec2{0.3f, 0.35f}}, st.fur));
    } else {
        s.push_back(Shape::ellipse(head + Vec2{0.1f, 0.3f}, {1.2f, 0.7f}, st.fur));
    }
    s.push_back(Shape::circle(head, 0.55f, st.face));
    s.push_back(Shape::circle(head + Vec2{-0.28f, 0.12f}, 0.1f, st.eye));
    if (laughing) s.push_back(Shape::ellipse(head + Vec2{-0.3f, -0.22f}, {0.34f, 0.26f}, kMouth));
    else s.push_back(Shape::line(head + Vec2{-0.5f, -0.22f}, head + Vec2{-0.15f, -0.2f}, 0.06f, kMouth));
    const Reach reach = reachOf(pose);
    const Vec2 shoulder{-0.55f + lean, 0.35f};
    addWeapon(s, st, reach.hand, reach.tip);
    s.push_back(Shape::line(shoulder, reach.hand, 0.36f, st.fur));  // front arm over the weapon's grip
    return s;
}

// The fallen boss has its own layout and weapon points. The legs' lower edge, at -1.675, is close
// to the -1.7 of the standing legs, so the body lies at foot level.
std::vector<Shape> lyingFigure(const BossStyle& st) {
    std::vector<Shape> s;
    s.push_back(Shape::rect({1.4f, -1.45f}, {0.9f, 0.45f}, st.legs));
    s.push_back(Shape::ellipse({0.2f, -1.3f}, {2.6f, 0.85f}, st.fur));
    s.push_back(Shape::circle({-1.4f, -1.25f}, 0.45f, st.face));
    s.push_back(Shape::line({-1.55f, -1.05f}, {-1.3f, -1.3f}, 0.06f, st.eye));  // a closed eye
    addWeapon(s, st, {-0.6f, -1.55f}, {-2.1f, -1.5f});
    return s;
}

// Points go through onBoss, which scales and shifts; sizes and widths are lengths and are only
// scaled. Angles need no change, as the scale is the same in both directions. Every geometry field
// is converted whatever the shape's kind.
std::vector<Shape> placed(std::vector<Shape> shapes, const BossStyle& style) {
    const float k = style.scale;
    for (Shape& s : shapes) {
        s.center = onBoss(style, s.center);
        s.size = s.size * k;
        s.from = onBoss(style, s.from);
        s.to = onBoss(style, s.to);
        s.width *= k;
        for (Vec2& p : s.points) p = onBoss(style, p);
    }
    return shapes;
}

void defineStyle(const BossStyle& style) {
    for (const auto& [pose, name] : kPoseNames) {
        std::vector<Shape> shapes = pose == BossPose::Dead ? lyingFigure(style) : standingFigure(style, pose);
        engine::Looks::define(bossLook(style, pose), placed(std::move(shapes), style));
    }
}

// These skip placed, so they have one size for all bosses and are centred on their own origin.
void defineEffectLooks() {
    // A burst of dark smoke with embers where the boss fell.
    engine::Looks::define(kBossDeathFxLook,
                          {Shape::ellipse({0, 0}, {3.6f, 2.6f}, {0.2f, 0.18f, 0.22f, 0.8f}),
                           Shape::ellipse({-0.6f, 0.5f}, {1.8f, 1.6f}, {0.4f, 0.36f, 0.42f, 0.75f}),
                           Shape::ellipse({0.8f, 0.3f}, {1.6f, 1.4f}, {0.35f, 0.3f, 0.38f, 0.75f}),
                           Shape::circle({-0.9f, -0.4f}, 0.15f, {1.0f, 0.55f, 0.1f, 1}),
                           Shape::circle({0.6f, -0.6f}, 0.12f, {1.0f, 0.7f, 0.2f, 1}),
                           Shape::circle({0.2f, 0.9f}, 0.1f, {1.0f, 0.45f, 0.1f, 1})});
    // Rocks and dust thrown up by a heavy blow.
    const Color rock{0.5f, 0.45f, 0.4f, 1}, dust{0.75f, 0.7f, 0.6f, 0.7f};
    // The translucent dust is listed first so that the solid rocks show in front of it.
    engine::Looks::define(kRockHitFxLook,
                          {Shape::ellipse({0, -0.2f}, {2.2f, 0.7f}, dust),
                           Shape::polygon({{-0.6f, 0.1f}, {-0.85f, 0.35f}, {-0.55f, 0.55f}, {-0.35f, 0.3f}}, rock),
                           Shape::polygon({{0.3f, 0.4f}, {0.1f, 0.7f}, {0.4f, 0.9f}, {0.6f, 0.6f}}, rock),
                           Shape::polygon({{0.7f, 0.0f}, {0.6f, 0.25f}, {0.9f, 0.3f}, {1.0f, 0.05f}}, rock)});
}

}  // namespace

const BossStyle& bossAStyle() { return kBossA; }
const BossStyle& bossBStyle() { return kBossB; }
const BossStyle& bossCStyle() { return kBossC; }

// Scales about the authored origin, then shifts so that all bosses share one ground line: an
// authored y of -kBossHeight / 2 lands on -kEnemyStandHeight whatever the scale, be it 0.95 or
// 1.1.
Vec2 onBoss(const BossStyle& style, Vec2 authored) {
    const float k = style.scale;
    return authored * k + Vec2{0, kBossHeight * k / 2 - kEnemyStandHeight};
}

std::string bossLook(const BossStyle& style, BossPose pose) {
    for (const auto& [each, name] : kPoseNames)
        if (each == pose) return std::string(style.name) + "_" + name;
    // Reached only for a pose missing from kPoseNames; defineStyle registers no look under the
    // bare name.
    return style.name;
}

void defineBossLooks() {
    for (const BossStyle* style : {&kBossA, &kBossB, &kBossC}) defineStyle(*style);
    defineEffectLooks();
}

}  // namespace scenes::prefabs
