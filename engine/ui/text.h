#pragma once
// A UI text: UTF-8, with size, colour, alignment and wrapping; right-to-left lines are put in
// display order before drawing unless the text says it is already in visual order. Every
// change of text goes to the trace as {"ev":"text","object":...,"text":...}.

#include "engine/render/text_layout.h"
#include "engine/ui/ui_element.h"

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
    // The text is already in display order (shaped and laid out right to left): no bidi pass.
    void setVisualOrder(bool visualOrder) { style_.visualOrder = visualOrder; }
    bool visualOrder() const { return style_.visualOrder; }
    const TextStyle& style() const { return style_; }

    void drawElement(Painter& painter, const Rect& rect) override;
    void describe(nlohmann::json& probe) const override;  // its place and what it says

private:
    std::string text_;
    TextStyle style_;
};

// Sets a scene field's text; a field the scene left empty is passed over.
inline void setText(const Handle<Text>& text, std::string_view value) {
    if (text) text->setText(std::string(value));
}

}  // namespace engine
