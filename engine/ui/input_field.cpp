#include "engine/ui/input_field.h"

#include "engine/core/scene.h"
#include "engine/render/painter.h"
#include "engine/render/text_layout.h"
#include "engine/core/utf8.h"
#include "engine/ui/ui_system.h"

namespace engine {

void InputField::setCharacterLimit(size_t limit) {
    limit_ = limit;
    if (limit_ && utf8::length(text_) > limit_) text_ = utf8::firstCodePoints(text_, limit_);
}

void InputField::setText(std::string text) {
    if (limit_) text = utf8::firstCodePoints(text, limit_);
    text_ = std::move(text);
}

void InputField::changeTo(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    if (changed_) changed_(text_);
}

std::string InputField::displayText() const {
    if (!password_) return text_;
    std::string masked;
    for (size_t i = utf8::length(text_); i > 0; --i) utf8::append(masked, mask_);
    return masked;
}

void InputField::focus() {
    if (!interactable_ || !isActiveAndEnabled()) return;
    scene().system<UiSystem>().focus(this);
    focused_ = true;
}

void InputField::insert(const std::string& utf8Text) {
    if (!focused_) return;
    // One line: control characters (line ends included) are dropped.
    std::u32string typed;
    for (char32_t c : utf8::decode(utf8Text))
        if (c >= 0x20 && c != 0x7F) typed.push_back(c);
    std::string next = text_ + utf8::encode(typed);
    if (limit_) next = utf8::firstCodePoints(next, limit_);
    changeTo(std::move(next));
}

void InputField::backspace() {
    if (focused_ && !text_.empty()) changeTo(utf8::dropLast(text_));
}

void InputField::endEdit() {
    if (!focused_) return;
    focused_ = false;
    if (UiSystem* ui = scene().findSystem<UiSystem>(); ui && ui->focused() == this) ui->focus(nullptr);
    if (ended_) ended_(text_);
}

void InputField::onPointerDown(const PointerEvent&) { focus(); }

void InputField::onDisable() { endEdit(); }

void InputField::drawElement(Painter& painter, const Rect& rect) {
    painter.fillRect(rect, background_);
    if (focused_) painter.outlineRect(rect, {0.2f, 0.5f, 0.9f, 1}, 2);
    TextStyle style;
    style.size = fontSize_;
    style.vAlign = VAlign::Middle;
    style.wrap = false;
    bool empty = text_.empty();
    style.color = empty ? Color{textColor_.r, textColor_.g, textColor_.b, 0.45f} : textColor_;
    Rect inner{rect.x + 8, rect.y, rect.w - 16, rect.h};
    drawText(painter, empty ? placeholder_ : displayText(), style, inner);
}

}  // namespace engine
