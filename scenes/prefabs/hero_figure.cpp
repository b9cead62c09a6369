/*
 * Draws a hero as a list of flat shapes, ordered from the back limbs to the face. figure lays the
 * body out upright from the pose's angles and crouch, with joints and limbs placed by along and
 * limb, and holdProp adds what the front hand carries. place then tilts, shifts and mirrors the
 * finished list as one piece, so the earlier steps work in upright, right-facing coordinates.
 */
#include "scenes/prefabs/hero_figure.h"

#include <cmath>

namespace scenes::prefabs {
namespace {

using engine::Color;
using engine::Shape;
using engine::Vec2;

constexpr float kDegrees = 3.14159265f / 180.0f;
constexpr Vec2 kHips{0.0f, -0.22f};
constexpr Color kBlade{0.85f, 0.87f, 0.92f, 1}, kHilt{0.45f, 0.3f, 0.12f, 1}, kWood{0.5f, 0.33f, 0.16f, 1},
    kBand{0.2f, 0.16f, 0.12f, 1}, kStone{0.55f, 0.52f, 0.48f, 1};

// Zero degrees points down and 90 toward +x: 0.4 from the origin at 90 gives (0.4, 0).
Vec2 along(Vec2 from, float length, float degrees) {
    return {from.x + std::sin(degrees * kDegrees) * length, from.y - std::cos(degrees * kDegrees) * length};
}

// A limb of `length` hanging from `top`, swung by `degrees` toward +x.
Shape limb(Vec2 top, float length, float width, float degrees, Color color) {
    // A rectangle is placed by its centre, hence half the length; turning it by the same angle
    // keeps its upper end at the joint.
    return Shape::rect(along(top, length / 2, degrees), {width, length}, color, degrees);
}

Vec2 rotated(Vec2 p, Vec2 pivot, float degrees) {
    const float c = std::cos(degrees * kDegrees), s = std::sin(degrees * kDegrees);
    const Vec2 d = p - pivot;
    return {pivot.x + d.x * c - d.y * s, pivot.y + d.x * s + d.y * c};
}

// Tilts, shifts and mirrors every shape of a figure.
void place(std::vector<Shape>& shapes, const Pose& pose) {
    const float flip = pose.mirrored ? -1.0f : 1.0f;
    auto move = [&](Vec2 p) {
        // The order is tilt, shift, then mirror. For dead2 (tilt 90, shift 0.35, -0.2) the head at
        // (0.03, 0.42) turns to (-0.64, -0.19) and ends at (-0.29, -0.39), which brings the lying
        // body back over the origin.
        Vec2 q = rotated(p, kHips, pose.tilt) + pose.shift;
        return Vec2{q.x * flip, q.y};
    };
    for (Shape& s : shapes) {
        s.center = move(s.center);
        // A mirror image turns the other way, so the angle changes sign along with x.
        s.rotation = (s.rotation + pose.tilt) * flip;
        s.from = move(s.from);
        s.to = move(s.to);
        for (Vec2& p : s.points) p = move(p);
    }
}

void holdProp(std::vector<Shape>& s, Prop prop, Vec2 hand, float arm, Vec2 backHand) {
    switch (prop) {
        case Prop::None: break;
        case Prop::Sword:
            s.push_back(Shape::line(hand, along(hand, 0.8f, arm), 0.07f, kBlade));
            s.push_back(Shape::line(along(hand, 0.1f, arm - 90), along(hand, 0.1f, arm + 90), 0.05f, kHilt));
            break;
        case Prop::Sling:
        case Prop::SlingDrawn: {
            const Vec2 fork = along(hand, 0.12f, arm);
            s.push_back(Shape::line(hand, fork, 0.05f, kWood));
            const Vec2 left = along(fork, 0.12f, arm - 25), right = along(fork, 0.12f, arm + 25);
            s.push_back(Shape::line(fork, left, 0.04f, kWood));
            s.push_back(Shape::line(fork, right, 0.04f, kWood));
            // The bands meet at the back hand, so the back arm's angle in the pose decides how far
            // the sling is stretched.
            if (prop == Prop::SlingDrawn) {
                s.push_back(Shape::line(left, backHand, 0.02f, kBand));
                s.push_back(Shape::line(right, backHand, 0.02f, kBand));
                s.push_back(Shape::circle(backHand, 0.06f, kStone));
            }
            break;
        }
        case Prop::Bottle:
            s.push_back(Shape::rect(along(hand, 0.1f, arm), {0.16f, 0.2f}, {0.85f, 0.12f, 0.2f, 0.9f}, arm + 180));
            break;
    }
}

}  // namespace

std::vector<Shape> figure(const Palette& p, const Pose& pose, bool hooded) {
    // Crouch lowers the joints without bending the legs. In run1 a leg swung by 35 degrees reaches
    // 0.35 down instead of 0.43, and sinking by 0.03 takes up part of the difference.
    const float sink = pose.crouch;
    const Vec2 hip{kHips.x, kHips.y - sink};
    const Vec2 shoulder{0.0f, 0.2f - sink};
    const Vec2 backShoulder{shoulder.x - 0.06f, shoulder.y}, frontShoulder{shoulder.x + 0.06f, shoulder.y};
    std::vector<Shape> s;
    s.push_back(limb({hip.x - 0.05f, hip.y}, 0.43f, 0.15f, pose.backLeg, p.trousers));
    s.push_back(limb(backShoulder, 0.4f, 0.12f, pose.backArm, p.skin));
    if (hooded) s.push_back(Shape::polygon({{-0.1f, 0.3f - sink}, {-0.42f, -0.45f - sink}, {0.05f, -0.35f - sink}}, p.accent));
    s.push_back(Shape::rect({0.0f, -0.02f - sink}, {0.46f, 0.48f}, p.cloth));
    s.push_back(Shape::rect({0.0f, -0.22f - sink}, {0.48f, 0.07f}, p.boots));
    s.push_back(limb({hip.x + 0.05f, hip.y}, 0.43f, 0.15f, pose.frontLeg, p.trousers));
    s.push_back(limb(frontShoulder, 0.4f, 0.12f, pose.frontArm, p.skin));
    // 0.4 is the arm length from the limb calls above; change them together, or the prop no longer
    // sits at the end of the arm.
    holdProp(s, pose.prop, along(frontShoulder, 0.4f, pose.frontArm), pose.frontArm, along(backShoulder, 0.4f, pose.backArm));
    const Vec2 head{0.03f, 0.42f - sink};
    s.push_back(Shape::circle(head, 0.19f, p.skin));
    // The palette is read differently here: for a hooded figure hair colours this pointed shape
    // and accent the cloak behind the body, otherwise accent is the headband and its tail.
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
    place(s, pose);
    return s;
}

}  // namespace scenes::prefabs
