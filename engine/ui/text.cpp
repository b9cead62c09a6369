/*
 * Holds a text with its style and settles the drawn size only while drawing: the set size, unless
 * best fit is on with a minimum below it.
 */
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

void Text::drawElement(Painter& painter, const Rect& rect) {
    if (bestFitMin_ <= 0 || bestFitMin_ >= style_.size) {
        drawText(painter, text_, style_, rect);
        return;
    }
    // The fitting search is repeated only when one of these inputs differs from the last search.
    if (fit_.text != text_ || fit_.size != style_.size || fit_.w != rect.w || fit_.h != rect.h)
        fit_ = {text_, style_.size, rect.w, rect.h, fittingSize(painter, text_, style_, rect, bestFitMin_)};
    // Shrinking a copy keeps the set size intact, so the text can grow back in a larger box.
    TextStyle fitted = style_;
    fitted.size = fit_.fitted;
    drawText(painter, text_, fitted, rect);
}

}  // namespace engine
