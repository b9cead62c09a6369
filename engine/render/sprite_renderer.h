#pragma once
// Draws a named look at its object, tinted by a colour (RGBA; the last write before the frame
// ends is what is drawn), mirrored with the object's transform or by flipX, hidden on request.

#include "engine/render/looks.h"
#include "engine/render/renderer.h"

#include <memory>
#include <string>

namespace engine {

class SpriteRenderer : public Renderer {
public:
    void setLook(std::string name);
    const std::string& look() const { return lookName_; }
    void setColor(Color tint) { color_ = tint; }
    Color color() const { return color_; }
    void setFlipX(bool flip) { flipX_ = flip; }
    bool flipX() const { return flipX_; }

    Bounds localBounds() const override;
    void draw(Painter& painter, const Camera& camera) const override;
    uint64_t drawSignature() const override;

private:
    const Look* resolved() const;

    std::string lookName_;
    Color color_{1, 1, 1, 1};
    bool flipX_ = false;
    mutable std::shared_ptr<const Look> cached_;
    mutable uint64_t cachedGeneration_ = 0;
    mutable bool warned_ = false;
};

// Colour of a shape under a tint: channel by channel.
inline Color tinted(Color shape, Color tint) {
    return {shape.r * tint.r, shape.g * tint.g, shape.b * tint.b, shape.a * tint.a};
}

}  // namespace engine
