#include "engine/ui/text.h"

#include "engine/core/game_object.h"
#include "engine/core/trace.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace engine {

void Text::describe(nlohmann::json& probe) const {
    UiElement::describe(probe);
    probe["text"] = text_;
}

void Text::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    if (Trace::enabled()) Trace::event("text", {{"object", gameObject().name()}, {"text", text_}});
}

void Text::setFontSize(int pixels) { style_.size = std::clamp(pixels, 4, 400); }

void Text::drawElement(Painter& painter, const Rect& rect) { drawText(painter, text_, style_, rect); }

}  // namespace engine
