/*
 * Rows are held by handle, so one destroyed elsewhere drops out of the count and its gap closes
 * the next time the layout runs. Adding a row, changing a dimension or scrolling ends in
 * layoutRows, which turns the shared scroll offset into anchored positions. Dragging and the wheel
 * both go through setScrollOffset, which keeps the offset within the content.
 */
#include "engine/ui/scroll_list.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/templates.h"
#include "engine/render/painter.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr float kWheelStep = 40.0f;
}

void ScrollList::setRowTemplate(std::string templateName) {
    templateName_ = std::move(templateName);
    // addRow prefers a builder to a template, so an earlier builder must go for the name to take
    // effect.
    builder_ = nullptr;
}

void ScrollList::setRowHeight(float pixels) {
    if (std::isfinite(pixels) && pixels > 0) rowHeight_ = pixels;
    layoutRows();
}

void ScrollList::setSpacing(float pixels) {
    if (std::isfinite(pixels) && pixels >= 0) spacing_ = pixels;
    layoutRows();
}

GameObject& ScrollList::addRow() {
    int index = rowCount();
    Scene& s = scene();
    s.beginBuild();
    GameObject& row = s.create(templateName_.empty() ? "Row" : templateName_, &gameObject());
    // With neither a builder nor a known template, the row gets just the plain element added
    // below.
    if (builder_) {
        builder_(row, index);
    } else if (const Templates::Builder* build = Templates::builderOf(templateName_)) {
        if (const std::string* tag = Templates::tagOf(templateName_)) row.setTag(*tag);
        (*build)(row);
    }
    // The row's first element is the one the list lays out.
    if (!row.getComponent<UiElement>()) row.addComponent<UiElement>();
    s.endBuild();
    rows_.emplace_back(row);
    layoutRows();
    return row;
}

void ScrollList::clearRows() {
    for (auto& handle : rows_)
        if (GameObject* row = handle.get()) {
            row->setActive(false);
            row->destroy();
        }
    rows_.clear();
    scroll_ = 0;
}

int ScrollList::rowCount() const {
    int n = 0;
    for (auto& handle : rows_)
        if (handle) ++n;
    return n;
}

// Counts live rows only: with the second of three destroyed, index 1 gives the third. An index out
// of range gives null.
GameObject* ScrollList::row(int index) const {
    int n = 0;
    for (auto& handle : rows_)
        if (GameObject* row = handle.get(); row && n++ == index) return row;
    return nullptr;
}

float ScrollList::contentHeight() const {
    int n = rowCount();
    // Spacing lies only between rows: three rows of 40 with spacing 4 make 120 + 8 = 128.
    return n == 0 ? 0 : n * rowHeight_ + (n - 1) * spacing_;
}

void ScrollList::setScrollOffset(float pixels) {
    // Content of 128 in a list 100 high leaves 28 to scroll; content that fits leaves 0, which
    // pins it to the top.
    float room = std::max(0.0f, contentHeight() - screenRect().h);
    scroll_ = std::isfinite(pixels) ? math::clamp(pixels, 0, room) : 0;
    layoutRows();
}

void ScrollList::scrollToEnd() { setScrollOffset(contentHeight()); }

void ScrollList::onPointerDrag(const PointerEvent& event) {
    // Pointer y grows downward, so moving up by 10 adds 10 to the offset.
    setScrollOffset(scroll_ - (event.position.y - dragY_));
    dragY_ = event.position.y;
}

bool ScrollList::onScroll(float amount) {
    setScrollOffset(scroll_ - amount * kWheelStep);
    return true;
}

void ScrollList::layoutRows() {
    int i = 0;
    for (auto& handle : rows_) {
        GameObject* row = handle.get();
        if (!row) continue;
        if (auto* e = row->getComponent<UiElement>()) {
            e->setAnchors({0, 1}, {1, 1});
            e->setPivot({0.5f, 1});
            e->setSize({0, rowHeight_});
            // Anchored y grows upward: with rows of 40 and spacing 4, the third row sits at -88,
            // and an offset of 28 lifts it to -60.
            e->setAnchoredPosition({0, -(i * (rowHeight_ + spacing_)) + scroll_});
        }
        ++i;
    }
}

void ScrollList::drawElement(Painter& painter, const Rect& rect) { painter.fillRect(rect, background_); }

}  // namespace engine
