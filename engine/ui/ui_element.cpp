/*
 * Turns anchors, pivot, position and size into a screen rectangle. screenRect climbs the parent
 * elements to the view and applies rectIn on the way back, afresh on each call, so a changed
 * ancestor shows at once.
 */
#include "engine/ui/ui_element.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/view.h"
#include "engine/ui/ui_system.h"

#include <nlohmann/json.hpp>

namespace engine {

void UiElement::stretch(float margin) {
    setAnchors({0, 0}, {1, 1});
    pivot_ = {0.5f, 0.5f};
    position_ = {0, 0};
    // Size adds to the anchor span: a margin of 10 in a parent 200 wide gives 200 - 20 = 180.
    size_ = {-2 * margin, -2 * margin};
}

Rect UiElement::rectIn(const Rect& parent) const {
    // Worked out with y upward from the parent's bottom edge, then turned to screen pixels.
    float parentBottom = parent.y + parent.h;
    float minX = parent.x + anchorMin_.x * parent.w, maxX = parent.x + anchorMax_.x * parent.w;
    float minY = anchorMin_.y * parent.h, maxY = anchorMax_.y * parent.h;
    float w = (maxX - minX) + size_.x;
    float h = (maxY - minY) + size_.y;
    float pivotX = minX + (maxX - minX) * pivot_.x + position_.x;
    float pivotY = minY + (maxY - minY) * pivot_.y + position_.y;
    float left = pivotX - pivot_.x * w;
    float bottom = pivotY - pivot_.y * h;
    // In a parent 600 high at y 0, a centred element 40 high has its bottom at 280 and its top at
    // 600 - 280 - 40 = 280; raising its position by 100 gives 180.
    return {left, parentBottom - bottom - h, w, h};
}

Rect UiElement::screenRect() const {
    UiElement* parent = parentElement();
    Rect parentRect = parent ? parent->screenRect() : Rect{0, 0, View::kWidth, View::kHeight};
    return rectIn(parentRect);
}

UiElement* UiElement::parentElement() const {
    // Ancestors without an element are passed over, so plain grouping objects do not affect the
    // layout.
    for (GameObject* o = gameObject().parent(); o; o = o->parent())
        if (auto* e = o->getComponent<UiElement>()) return e;
    return nullptr;
}

void UiElement::onCreate() { scene().system<UiSystem>().markDirty(); }

void UiElement::describe(nlohmann::json& probe) const { probe["anchored"] = {position_.x, position_.y}; }

}  // namespace engine
