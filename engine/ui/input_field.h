#pragma once
// A one-line text entry: focused by a pointer, it takes UTF-8 text from the keyboard (SDL text
// input) or the runner's "type", Backspace removes the last character, Return ends the edit.
// In password mode it shows one mask character per character typed; text() keeps what was
// typed. Its value never goes to the trace.

#include "engine/ui/ui_element.h"

#include <functional>
#include <string>

namespace engine {

class InputField : public UiElement {
public:
    InputField() { setRaycastTarget(true); }

    void setText(std::string text);  // the value, cut to the character limit
    const std::string& text() const { return text_; }
    void setPlaceholder(std::string placeholder) { placeholder_ = std::move(placeholder); }
    const std::string& placeholder() const { return placeholder_; }
    void setPassword(bool password) { password_ = password; }
    bool password() const { return password_; }
    void setMaskCharacter(char32_t mask) { mask_ = mask; }
    void setCharacterLimit(size_t limit);  // 0: none
    void setInteractable(bool interactable) { interactable_ = interactable; }
    bool interactable() const { return interactable_; }
    void setFontSize(int pixels) { fontSize_ = pixels; }
    void setTextColor(Color color) { textColor_ = color; }
    void setBackground(Color color) { background_ = color; }

    void onValueChanged(std::function<void(const std::string&)> listener) { changed_ = std::move(listener); }
    void onEndEdit(std::function<void(const std::string&)> listener) { ended_ = std::move(listener); }

    // What the field shows of its value: the mask characters in password mode.
    std::string displayText() const;
    bool focused() const { return focused_; }
    void focus();  // starts an edit (needs an active scene object)

    // --- editing, while focused ---
    void insert(const std::string& utf8);
    void backspace();
    void endEdit();  // called by the UI system when the focus moves

    bool handlesPointer() const override { return true; }
    void onPointerDown(const PointerEvent& event) override;
    void drawElement(Painter& painter, const Rect& rect) override;
    void onDisable() override;

private:
    void changeTo(std::string text);

    std::string text_;
    std::string placeholder_;
    bool password_ = false;
    char32_t mask_ = U'*';
    size_t limit_ = 0;
    bool interactable_ = true;
    bool focused_ = false;
    int fontSize_ = 24;
    Color textColor_{0.05f, 0.05f, 0.08f, 1};
    Color background_{0.95f, 0.95f, 0.97f, 1};
    std::function<void(const std::string&)> changed_;
    std::function<void(const std::string&)> ended_;
};

}  // namespace engine
