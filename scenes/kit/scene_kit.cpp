/*
 * Builds canvases, groups, texts, buttons and dialogs out of the header's element template, which
 * creates the child object and places it. The larger builders rest on the smaller ones:
 * twoButtonDialog calls dialog, label and button, and button calls label. A button's handler
 * string serves both as its object's name and as the name it is bound by, so renaming one renames
 * the other. Nothing is kept here between calls; callers get references to objects the scene
 * holds.
 */
#include "scenes/kit/scene_kit.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/panel.h"

namespace scenes::kit {

using engine::GameObject;
using engine::Vec2;

GameObject& canvas(engine::Scene& scene) {
    GameObject& object = scene.create("Canvas");
    object.addComponent<engine::Canvas>();
    return object;
}

GameObject& layer(GameObject& parent, std::string name) {
    GameObject& object = parent.scene().create(std::move(name), &parent);
    object.addComponent<engine::UiElement>().stretch();
    return object;
}

engine::Text& label(GameObject& parent, std::string name, std::string text, Vec2 position, Vec2 size, int fontSize) {
    auto& t = element<engine::Text>(parent, std::move(name), kCentre, position, size);
    t.setText(std::move(text));
    t.setFontSize(fontSize);
    t.setAlignment(engine::HAlign::Center, engine::VAlign::Middle);
    return t;
}

engine::Text& button(GameObject& parent, engine::Component& target, const std::string& handler, std::string labelName,
                     std::string text, Vec2 position, Vec2 size) {
    auto& b = element<engine::Button>(parent, handler, kCentre, position, size);
    b.bind(target, handler);
    // The label's zero position and size are placeholders, since the stretch that follows fits it
    // to the button.
    engine::Text& t = label(b.gameObject(), std::move(labelName), std::move(text), {0, 0}, {0, 0}, 24);
    t.stretch(4);
    return t;
}

engine::Button& touchButton(GameObject& set, engine::Component& target, const char* handler, const char* caption,
                            Vec2 at, engine::Color color, Vec2 anchor) {
    auto& button = element<engine::Button>(set, handler, anchor, at, {116, 116});
    button.bind(target, handler);
    button.setFireOnPress(true);
    button.setColor(color);
    // Darkens the colour to 60 percent while pressed, so a channel of 0.5 becomes 0.3; the alpha
    // stays as it was.
    button.setPressedColor({color.r * 0.6f, color.g * 0.6f, color.b * 0.6f, color.a});
    label(button.gameObject(), "Label", caption, {0, 0}, {0, 0}, 22).stretch();
    return button;
}

GameObject& dialog(GameObject& parent, std::string name, Vec2 size, bool shown) {
    GameObject& object = element<engine::Panel>(parent, std::move(name), kCentre, {0, 0}, size).gameObject();
    object.setActive(shown);
    return object;
}

// The panel starts hidden, so the caller has to activate it to show the message. Measured from the
// centre of the 680 by 320 panel, the message spans y 25 to 135 and the buttons y -118 to -62. At
// 280 wide, the buttons centred on -150 and 150 leave 20 between them and 50 to each side of the
// panel.
TwoButtonDialog twoButtonDialog(GameObject& parent, std::string name, std::string messageName, std::string message,
                                DialogButton first, DialogButton second) {
    GameObject& panel = dialog(parent, std::move(name), kDialogSize, false);
    engine::Text& text = label(panel, std::move(messageName), std::move(message), {0, 80}, {620, 110});
    engine::Text& left =
        button(panel, first.target, first.handler, std::move(first.labelName), std::move(first.text), {-150, -90});
    engine::Text& right =
        button(panel, second.target, second.handler, std::move(second.labelName), std::move(second.text), {150, -90});
    return {panel, text, left, right};
}

}  // namespace scenes::kit
