#pragma once
// The scene kit: the few builders every scene's screen is made of, so that the level, the
// loading scene and the menus lay out their canvases alike. Positions and sizes are logical
// view pixels with y upward; an element's pivot sits `position` away from its anchor point in
// the parent's rectangle (see engine/ui/ui_element.h). Objects are named by the caller: after
// the component field that refers to them, and a button after its handler.

#include "engine/core/engine.h"
#include "engine/ui/text.h"

#include <string>

namespace engine {
class Button;
}

namespace scenes::kit {

inline constexpr engine::Vec2 kCentre{0.5f, 0.5f};
inline constexpr engine::Vec2 kButtonSize{280, 56};
inline constexpr engine::Vec2 kDialogSize{680, 320};  // a panel with a message and its buttons

// A root canvas, "Canvas": it covers the whole view.
engine::GameObject& canvas(engine::Scene& scene);
// An invisible group that fills its parent and catches no pointer; groups made later draw over
// the ones made earlier, whatever order their contents are built in.
engine::GameObject& layer(engine::GameObject& parent, std::string name);

// An element of type T on a new child of `parent`.
template <class T>
T& element(engine::GameObject& parent, std::string name, engine::Vec2 anchor, engine::Vec2 position,
           engine::Vec2 size) {
    T& e = parent.scene().create(std::move(name), &parent).template addComponent<T>();
    e.setAnchor(anchor);
    e.setAnchoredPosition(position);
    e.setSize(size);
    return e;
}
// The same with its pivot on the anchor, so it sits `offset` in from that edge or corner.
template <class T>
T& pinned(engine::GameObject& parent, std::string name, engine::Vec2 anchor, engine::Vec2 offset,
          engine::Vec2 size) {
    T& e = element<T>(parent, std::move(name), anchor, offset, size);
    e.setPivot(anchor);
    return e;
}

// A text centred in its rectangle, which is centred `position` from the parent's centre.
engine::Text& label(engine::GameObject& parent, std::string name, std::string text, engine::Vec2 position,
                    engine::Vec2 size, int fontSize = 28);
// A button named after `handler` and bound to it on `target`; returns its label, named
// `labelName`, which fills the button.
engine::Text& button(engine::GameObject& parent, engine::Component& target, const std::string& handler,
                     std::string labelName, std::string text, engine::Vec2 position,
                     engine::Vec2 size = kButtonSize);
// A round-ish touch button of the level's controls: named after `handler`, bound to it on
// `target`, placed from `anchor` (the bottom right corner unless told), firing on the touch.
engine::Button& touchButton(engine::GameObject& set, engine::Component& target, const char* handler,
                            const char* caption, engine::Vec2 at, engine::Color color,
                            engine::Vec2 anchor = {1, 0});
// A centred panel, shown or hidden.
engine::GameObject& dialog(engine::GameObject& parent, std::string name, engine::Vec2 size, bool shown);

// A button of a two-button dialog: its handler on its target, and its label's name and text.
struct DialogButton {
    engine::Component& target;
    std::string handler;
    std::string labelName;
    std::string text;
};
struct TwoButtonDialog {
    engine::GameObject& panel;
    engine::Text& message;
    engine::Text& first;   // the left button's label
    engine::Text& second;  // the right button's label
};
// A hidden centred panel of kDialogSize with a message over two buttons side by side.
TwoButtonDialog twoButtonDialog(engine::GameObject& parent, std::string name, std::string messageName,
                                std::string message, DialogButton first, DialogButton second);

}  // namespace scenes::kit
