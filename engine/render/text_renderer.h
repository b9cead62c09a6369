#pragma once
// Text placed in the world (name tags over heroes): drawn by the cameras with the sprites,
// centred (or aligned) on its object's position, lineHeight world units tall, never mirrored.
// A change of text goes to the trace as {"ev":"text","object":...,"text":...}.

#include "engine/render/renderer.h"
#include "engine/render/text_layout.h"

#include <string>

namespace engine {

class TextRenderer : public Renderer {
public:
    void setText(std::string text);
    const std::string& text() const { return text_; }
    void setLineHeight(float worldUnits);
    float lineHeight() const { return lineHeight_; }
    void setColor(Color color) { color_ = color; }
    Color color() const { return color_; }
    void setAlignment(HAlign align) { align_ = align; }
    // The text is already in display order (shaped right to left): no bidi pass.
    void setVisualOrder(bool visualOrder) { visualOrder_ = visualOrder; }
    bool visualOrder() const { return visualOrder_; }

    Bounds localBounds() const override;
    void draw(Painter& painter, const Camera& camera) const override;
    uint64_t drawSignature() const override;

private:
    std::string text_;
    float lineHeight_ = 0.4f;
    Color color_{1, 1, 1, 1};
    HAlign align_ = HAlign::Center;
    bool visualOrder_ = false;
};

}  // namespace engine
