#pragma once
// A scrolling list: rows built from a template row (a builder, or a named template) stacked
// from the top, shown only inside the list's rectangle, scrolled by dragging or by the wheel.
//
//   list.setRowBuilder([](GameObject& row, int index) { row.addComponent<Text>()...; });
//   for (auto& entry : entries) fill(list.addRow(), entry);

#include "engine/core/handle.h"
#include "engine/ui/ui_element.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class ScrollList : public UiElement {
public:
    using RowBuilder = std::function<void(GameObject& row, int index)>;

    ScrollList() { setRaycastTarget(true); }

    void setRowBuilder(RowBuilder builder) { builder_ = std::move(builder); }
    void setRowTemplate(std::string templateName);  // a template of engine::Templates
    void setRowHeight(float pixels);
    void setSpacing(float pixels);

    // A new row at the end: a child object with a row-sized element, built by the builder.
    GameObject& addRow();
    void clearRows();  // rows disappear at once and are destroyed at the end of the frame
    int rowCount() const;
    GameObject* row(int index) const;

    float scrollOffset() const { return scroll_; }  // pixels scrolled down from the top
    void setScrollOffset(float pixels);
    void scrollToEnd();
    float contentHeight() const;

    bool handlesPointer() const override { return true; }
    bool clipsChildren() const override { return true; }
    void onPointerDown(const PointerEvent& event) override { dragY_ = event.position.y; }
    void onPointerDrag(const PointerEvent& event) override;
    bool onScroll(float amount) override;
    void drawElement(Painter& painter, const Rect& rect) override;
    void setBackground(Color color) { background_ = color; }

private:
    void layoutRows();

    RowBuilder builder_;
    std::string templateName_;
    float rowHeight_ = 40;
    float spacing_ = 4;
    float scroll_ = 0;
    float dragY_ = 0;
    std::vector<Handle<GameObject>> rows_;
    Color background_{0, 0, 0, 0};
};

}  // namespace engine
