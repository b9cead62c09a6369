#pragma once
// The scene's user interface: draws the canvases over the cameras' views, routes pointers
// (mouse and every touch, each on its own, so one finger can hold a control while another
// taps a button) to the element under them, and sends typed text to the focused input field.
// Over the canvases come the engine's own layers (banners, the rewarded video's overlay, which
// takes every pointer while it shows); under them a playing video's title card.
// Positions are logical view pixels with y downward.

#include "engine/core/handle.h"
#include "engine/core/scene.h"
#include "engine/render/render_system.h"
#include "engine/ui/ui_element.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Canvas;
class InputField;

class UiSystem : public SceneSystem, public ScreenOverlay {
public:
    explicit UiSystem(Scene& scene);

    void drawOverlay(Painter& painter) override;

    // --- pointers ---
    void pointerDown(int pointer, Vec2 position);
    void pointerMove(int pointer, Vec2 position);
    void pointerUp(int pointer, Vec2 position);
    void click(Vec2 position, int pointer = 0);  // down and up at once
    void scroll(Vec2 position, float amount);    // wheel: positive scrolls toward the top
    bool pointerHeld(int pointer) const;
    // The element that a pointer at this position would reach (nullptr: none).
    UiElement* handlerAt(Vec2 position);

    // --- text entry ---
    void focus(InputField* field);
    InputField* focused() const { return focused_.get(); }
    void textInput(const std::string& utf8);
    void editKey(const std::string& key);  // "Backspace", "Return"

    void markDirty() { dirty_ = true; }

    struct Placed {
        UiElement* element;
        Rect rect;
        std::optional<Rect> clip;
    };
    // Every shown element in drawing order, with its rectangle.
    std::vector<Placed> placedElements();

private:
    void refresh();
    UiElement* topHit(Vec2 position);  // the topmost pointer target there
    void place(GameObject& object, const Rect& parentRect, std::optional<Rect> clip, std::vector<Placed>& out);

    std::vector<Handle<Canvas>> canvases_;
    bool dirty_ = true;
    size_t objectCount_ = 0;
    std::map<int, Handle<UiElement>> captured_;
    Handle<InputField> focused_;
};

}  // namespace engine
