/*
 * Turns each object's local values into a 2D affine matrix and multiplies these up the parent
 * chain. World values are not cached: each query walks the ancestors again. Depth z stays outside
 * the matrices and is summed along the chain. Setters take a fresh stamp from one shared counter,
 * which is how changeStamp() notices a change further up.
 */
#include "engine/core/transform.h"

#include "engine/core/game_object.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// Shared by all transforms, so a later change gets a larger stamp than any earlier one. It starts
// at 1, leaving 0 for a transform never changed.
uint64_t nextStamp() {
    static uint64_t counter = 0;
    return ++counter;
}
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
}  // namespace

// The result applies m first and this matrix second: a shift by 5 here and a scale of 2 in m take
// x = 3 to 11.
Transform::Affine Transform::Affine::then(const Affine& m) const {
    return {a * m.a + b * m.c, a * m.b + b * m.d, c * m.a + d * m.c, c * m.b + d * m.d,
            a * m.tx + b * m.ty + tx, c * m.tx + d * m.ty + ty};
}

Transform::Affine Transform::Affine::inverse() const {
    float det = a * d - b * c;
    // A zero scale flattens the plane and cannot be undone; the identity is returned, so toLocal()
    // then gives the world point back unchanged.
    if (det == 0.0f) return {};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ib * ty), -(ic * tx + id * ty)};
}

Transform::Affine Transform::localMatrix() const {
    float r = rotation_ * kDegToRad;
    float cs = std::cos(r), sn = std::sin(r);
    // The turn and a negative x scale cancel each other: turned with scale -2 gives +2.
    float sx = scale_.x * (turned_ ? -1.0f : 1.0f);
    float sy = scale_.y;
    // translate * rotate * scale (the turn about the vertical axis flips x).
    return {cs * sx, -sn * sy, sn * sx, cs * sy, position_.x, position_.y};
}

Transform::Affine Transform::worldMatrix() const {
    Affine m = localMatrix();
    // Each parent goes on the outside, so the object's own matrix applies first and the root's
    // last.
    for (GameObject* p = owner_.parent(); p; p = p->parent()) m = p->transform().localMatrix().then(m);
    return m;
}

void Transform::touch() { stamp_ = nextStamp(); }

void Transform::setLocalPosition(Vec3 p) {
    position_ = p;
    touch();
}
void Transform::setLocalRotation(float degrees) {
    rotation_ = degrees;
    touch();
}
void Transform::setTurned(bool turned) {
    // Unlike the other setters, an unchanged value keeps the old stamp.
    if (turned_ == turned) return;
    turned_ = turned;
    touch();
}
void Transform::setLocalScale(Vec2 s) {
    scale_ = s;
    touch();
}

Vec3 Transform::position() const {
    Vec2 p = worldMatrix().apply({0, 0});
    float z = position_.z;
    for (GameObject* o = owner_.parent(); o; o = o->parent()) z += o->transform().position_.z;
    return {p.x, p.y, z};
}

void Transform::setPosition(Vec3 p) {
    GameObject* parent = owner_.parent();
    if (!parent) {
        setLocalPosition(p);
        return;
    }
    // Under a parent at x = 10 with scale 2, a world x of 14 becomes local (14 - 10) / 2 = 2.
    Vec2 local = parent->transform().worldMatrix().inverse().apply({p.x, p.y});
    float parentZ = parent->transform().position().z;
    setLocalPosition({local.x, local.y, p.z - parentZ});
}

float Transform::rotation() const {
    // The result lies in -180..180, so a local rotation of 270 reads as -90.
    Affine m = worldMatrix();
    // Angle of the world image of +y is immune to the x mirror.
    float angle = std::atan2(-m.b, m.d) / kDegToRad;
    return angle;
}

bool Transform::mirrored() const {
    Affine m = worldMatrix();
    // A negative determinant means the handedness is flipped; two mirrors multiply back to a
    // positive one.
    return (m.a * m.d - m.b * m.c) < 0.0f;
}

Vec2 Transform::lossyScale() const {
    Affine m = worldMatrix();
    // Lengths of the matrix columns, so signs are lost; mirrored() tells about those.
    return {std::sqrt(m.a * m.a + m.c * m.c), std::sqrt(m.b * m.b + m.d * m.d)};
}

Vec2 Transform::toWorld(Vec2 local) const { return worldMatrix().apply(local); }
Vec2 Transform::toLocal(Vec2 world) const { return worldMatrix().inverse().apply(world); }

Vec2 Transform::toWorldDirection(Vec2 localDirection) const {
    Affine m = worldMatrix();
    Vec2 d = m.applyDirection(localDirection);
    Vec2 s = lossyScale();
    // Direction only: undo the scale magnitude, keep the mirror.
    if (s.x != 0 && localDirection.y == 0) d = d * (1.0f / s.x);
    return d;
}

void Transform::translateSelf(Vec2 delta) {
    // Own frame: rotation and turn apply, scale does not (a unit is a world unit).
    float r = rotation_ * kDegToRad;
    float cs = std::cos(r), sn = std::sin(r);
    float dx = delta.x * (turned_ ? -1.0f : 1.0f);
    Vec2 inParent{cs * dx - sn * delta.y, sn * dx + cs * delta.y};
    setLocalPosition({position_.x + inParent.x, position_.y + inParent.y, position_.z});
}

uint64_t Transform::changeStamp() const {
    uint64_t stamp = stamp_;
    // Because stamps come from one counter, a change at any level exceeds the chain's previous
    // maximum.
    for (GameObject* p = owner_.parent(); p; p = p->parent()) stamp = std::max(stamp, p->transform().stamp_);
    return stamp;
}

}  // namespace engine
