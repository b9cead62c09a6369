#pragma once
// A UI text: UTF-8, with size, colour, alignment and wrapping; right-to-left lines are put in
// display order before drawing unless the text says it is already in visual order. Every
// change of text goes to the trace as {"ev":"text","object":...,"text":...}.

#include "engine/render/text_layout.h"
#include "engine/ui/ui_element.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace engine {

class Text : public UiElement {
public:
    void setText(std::string text);
    const std::string& text() const { return text_; }
    void setFontSize(int pixels);
    void setColor(Color color) { style_.color = color; }
    Color color() const { return style_.color; }
    void setAlignment(HAlign h, VAlign v = VAlign::Middle) { style_.hAlign = h, style_.vAlign = v; }
    void setWrap(bool wrap) { style_.wrap = wrap; }
    // A text too long for its box is drawn smaller, down to this size (0: never smaller).
    void setBestFit(int minSize) { bestFitMin_ = std::clamp(minSize, 0, 400); }
    // The text is already in display order (shaped and laid out right to left): no bidi pass.
    void setVisualOrder(bool visualOrder) { style_.visualOrder = visualOrder; }
    bool visualOrder() const { return style_.visualOrder; }
    const TextStyle& style() const { return style_; }

    void drawElement(Painter& painter, const Rect& rect) override;
    void describe(nlohmann::json& probe) const override;  // its place and what it says

private:
    std::string text_;
    TextStyle style_;
    int bestFitMin_ = 0;
    // The size last found to fit, for that text, size and box.
    struct Fit {
        std::string text;
        int size = 0;
        float w = -1, h = -1;
        int fitted = 0;
    };
    Fit fit_;
};

// Sets a scene field's text; a field the scene left empty is passed over.
inline void setText(const Handle<Text>& text, std::string_view value) {
    if (text) text->setText(std::string(value));
}

}  // namespace engine
