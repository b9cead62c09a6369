#pragma once
// A button. The scene builder binds it to a component's named handler, and the button is then
// known by that handler's name (the runner's "press HANDLER"). It fires when a pointer that
// pressed it is released over it (or at once when pressed, with setFireOnPress, for touch
// controls), by the runner's "click OBJECT-NAME", or by click(). Firing traces
// {"ev":"click","object":...} and then calls every binding in order.

#include "engine/core/handle.h"
#include "engine/ui/ui_element.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Button : public UiElement {
public:
    Button() { setRaycastTarget(true); }

    void bind(Component& target, std::string handler);
    void onClick(std::function<void()> listener);
    bool boundTo(std::string_view handler) const;
    std::vector<std::string> handlerNames() const;
    // The bound handler names that no target answers to (a misspelt name, a target gone).
    std::vector<std::string> unansweredHandlers() const;

    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable) { interactable_ = interactable; }
    void setFireOnPress(bool onPress) { fireOnPress_ = onPress; }
    bool held() const { return holders_ > 0; }  // some pointer holds it down

    void setColor(Color normal) { normal_ = normal; }
    void setPressedColor(Color pressed) { pressed_ = pressed; }
    void setDisabledColor(Color disabled) { disabled_ = disabled; }
    void setLook(std::string look) { look_ = std::move(look); }  // "" : a plain rectangle

    // Fires as a click would. Does nothing, and returns false, when the button is not active
    // and enabled or not interactable.
    bool click();

    bool handlesPointer() const override { return true; }
    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event, bool overThis) override;
    void drawElement(Painter& painter, const Rect& rect) override;
    void onDisable() override { holders_ = 0; }

private:
    struct Binding {
        Handle<Component> target;
        std::string handler;
        std::function<void()> listener;
    };
    std::vector<Binding> bindings_;
    bool interactable_ = true;
    bool fireOnPress_ = false;
    int holders_ = 0;
    Color normal_{0.22f, 0.3f, 0.42f, 1};
    Color pressed_{0.14f, 0.2f, 0.3f, 1};
    Color disabled_{0.3f, 0.3f, 0.3f, 0.6f};
    std::string look_;
};

}  // namespace engine
