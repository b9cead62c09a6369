#pragma once
// Position, rotation and scale of a game object relative to its parent.
// A turn of 180 degrees about the vertical axis and a negative x scale both mirror
// the object and everything below it.

#include "engine/core/math.h"

#include <cstdint>

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    // Local values, relative to the parent.
    Vec3 localPosition() const { return position_; }
    void setLocalPosition(Vec3 p);
    float localRotation() const { return rotation_; }   // degrees about z
    void setLocalRotation(float degrees);
    bool turned() const { return turned_; }              // 180 degrees about the vertical axis
    void setTurned(bool turned);
    Vec2 localScale() const { return scale_; }
    void setLocalScale(Vec2 s);

    // World values.
    Vec3 position() const;
    void setPosition(Vec3 p);
    float rotation() const;                 // world z angle in degrees, as seen on screen
    bool mirrored() const;                  // an odd number of mirrors above and here
    Vec2 lossyScale() const;                // world scale magnitudes

    // Maps a point from this object's local frame to world space, and back.
    Vec2 toWorld(Vec2 local) const;
    Vec2 toLocal(Vec2 world) const;
    // The world direction of this object's own +x axis.
    Vec2 right() const { return toWorldDirection({1, 0}); }
    Vec2 toWorldDirection(Vec2 localDirection) const;
    // Moves by a distance given in this object's own frame (x along its own x axis).
    void translateSelf(Vec2 delta);

    // Grows on every change here or above; others compare it to notice a move.
    uint64_t changeStamp() const;

    GameObject& gameObject() const { return owner_; }

private:
    struct Affine {  // x' = a*x + b*y + tx; y' = c*x + d*y + ty
        float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
        Vec2 apply(Vec2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
        Vec2 applyDirection(Vec2 p) const { return {a * p.x + b * p.y, c * p.x + d * p.y}; }
        Affine then(const Affine& inner) const;  // this * inner
        Affine inverse() const;
    };
    Affine localMatrix() const;
    Affine worldMatrix() const;
    void touch();

    GameObject& owner_;
    Vec3 position_;
    float rotation_ = 0;
    bool turned_ = false;
    Vec2 scale_{1, 1};
    uint64_t stamp_ = 0;
};

}  // namespace engine
