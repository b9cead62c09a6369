/*
 * Builds the menu's panels, labels and buttons from one template, element, which creates a child
 * object, adds the component and places it. The other helpers call it with a centre anchor and add
 * colour, text or a click binding. The scene owns what they create; callers get references to wire
 * up.
 */
#pragma once
// Screen elements of the menu: logical view pixels, y upward, each placed from an anchor in its
// parent. A button is named after its handler; a label after the field that refers to it.

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/panel.h"
#include "engine/ui/text.h"

#include <string>

namespace scenes::menu::kit {

inline constexpr engine::Vec2 kCentre{0.5f, 0.5f};
inline constexpr engine::Color kDialogColor{0.08f, 0.1f, 0.14f, 1};

// T needs the three placement setters used below; the object itself is reached through the
// component's gameObject().
template <class T>
T& element(engine::Scene& scene, engine::GameObject& parent, const std::string& name, engine::Vec2 anchor,
           engine::Vec2 position, engine::Vec2 size) {
    T& e = scene.create(name, &parent).addComponent<T>();
    e.setAnchor(anchor);
    e.setAnchoredPosition(position);
    e.setSize(size);
    return e;
}

inline engine::GameObject& dialog(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                                  engine::Vec2 size, bool shown) {
    auto& panel = element<engine::Panel>(scene, parent, name, kCentre, {0, 0}, size);
    panel.setColor(kDialogColor);
    engine::GameObject& object = panel.gameObject();
    // Hidden only after the panel is placed and coloured, so showing it later needs no further
    // set-up.
    object.setActive(shown);
    return object;
}

inline engine::Text& label(engine::Scene& scene, engine::GameObject& parent, const std::string& name, std::string text,
                           engine::Vec2 position, engine::Vec2 size, int fontSize = 28) {
    auto& t = element<engine::Text>(scene, parent, name, kCentre, position, size);
    t.setText(std::move(text));
    t.setFontSize(fontSize);
    t.setAlignment(engine::HAlign::Center, engine::VAlign::Middle);
    return t;
}

// Returns the label, not the button, so that callers can hand the text to a field. The button
// itself can be found under the parent by its handler's name.
inline engine::Text& button(engine::Scene& scene, engine::GameObject& parent, engine::Component& target,
                            const std::string& handler, const std::string& labelName, std::string text,
                            engine::Vec2 position, engine::Vec2 size = {280, 56}) {
    auto& b = element<engine::Button>(scene, parent, handler, kCentre, position, size);
    b.bind(target, handler);
    // The zero size is a placeholder: stretch(4) below fits the label to the button.
    engine::Text& t = label(scene, b.gameObject(), labelName, std::move(text), {0, 0}, {0, 0}, 24);
    t.stretch(4);
    return t;
}

}  // namespace scenes::menu::kit
