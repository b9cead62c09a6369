#include "engine/ui/button.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/trace.h"
#include "engine/render/look_drawing.h"
#include "engine/render/looks.h"
#include "engine/render/painter.h"
#include "engine/ui/touch_controls.h"

namespace engine {

void Button::bind(Component& target, std::string handler) {
    bindings_.push_back({Handle<Component>(target), std::move(handler), nullptr});
}

void Button::onClick(std::function<void()> listener) { bindings_.push_back({{}, "", std::move(listener)}); }

bool Button::boundTo(std::string_view handler) const {
    for (auto& b : bindings_)
        if (!b.listener && b.handler == handler) return true;
    return false;
}

std::vector<std::string> Button::unansweredHandlers() const {
    std::vector<std::string> names;
    for (auto& b : bindings_)
        if (!b.listener && !(b.target && b.target->hasHandler(b.handler))) names.push_back(b.handler);
    return names;
}

std::vector<std::string> Button::handlerNames() const {
    std::vector<std::string> names;
    for (auto& b : bindings_)
        if (!b.listener) names.push_back(b.handler);
    return names;
}

bool Button::click() {
    if (!isActiveAndEnabled() || !interactable_) return false;
    if (Trace::enabled()) Trace::event("click", {{"object", gameObject().name()}});
    // A handler may load a scene or destroy this button: work on a copy, and stop if it goes.
    std::vector<Binding> bindings = bindings_;
    Handle<Button> self(this);
    for (auto& b : bindings) {
        if (b.listener) {
            b.listener();
        } else if (Component* target = b.target.get()) {
            if (!target->invokeHandler(b.handler)) scene().reportMissingHandler(gameObject(), b.handler, "the button");
        }
        if (!self) break;
    }
    return true;
}

void Button::onPointerDown(const PointerEvent&) {
    if (!interactable_) return;
    ++holders_;
    if (fireOnPress_) click();
}

void Button::onPointerUp(const PointerEvent&, bool overThis) {
    if (holders_ == 0) return;
    --holders_;
    TouchControls::raiseRelease();
    if (!fireOnPress_ && overThis) click();
}

void Button::drawElement(Painter& painter, const Rect& rect) {
    if (!look_.empty()) {
        // A picture keeps its own colours: darker while held, faded when off.
        Color tint = !interactable_ ? Color{1, 1, 1, 0.5f} : held() ? Color{0.7f, 0.7f, 0.7f, 1} : Color{};
        if (auto look = Looks::find(look_)) drawLookInRect(painter, *look, rect, tint, true);
        return;
    }
    painter.fillRect(rect, !interactable_ ? disabled_ : held() ? pressed_ : normal_);
}

}  // namespace engine
