/*
 * Builds a log console's canvas once, in the constructor, and afterwards only moves, shows and
 * refills the elements made there. Sizes and switches are read from the console on every layout
 * call, and log text arrives through entriesSince, so the console stays the source of both.
 * Buttons call back into the console by handler name, while dragging changes the console's window
 * position for the next layout to use. The list grows by appending and starts again from entry 0
 * only when the log or a setting its rows depend on has changed.
 */
#include "frontend/log_console_widgets.h"

#include "engine/core/engine.h"
#include "engine/render/view.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drag_handle.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/text.h"
#include "frontend/log_console.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

using engine::GameObject;
using engine::Rect;
using engine::Vec2;

constexpr Vec2 kScreen{engine::View::kWidth, engine::View::kHeight};
constexpr engine::Color kWindowColor{0.05f, 0.06f, 0.08f, 0.92f};
constexpr float kRowLines = 1.5f;       // a row's height in font sizes
constexpr float kKeyLabelShare = 0.45f;  // the screen button's label: this share of its height

// Puts an element at a rectangle given from its parent's top left (pixels, y downward).
void place(engine::UiElement& element, const Rect& r) {
    // Anchor and pivot both sit at the top left, where y grows upward, so the downward y is
    // negated: {4, 30, 100, 20} gets the anchored position (4, -30). Negative sizes, which layout
    // produces when the window is too small for its contents, become 0.
    element.setAnchor({0, 1});
    element.setPivot({0, 1});
    element.setAnchoredPosition({r.x, -r.y});
    element.setSize({std::max(0.0f, r.w), std::max(0.0f, r.h)});
}

engine::Text& label(GameObject& parent, const std::string& name, const std::string& text) {
    auto& t = parent.scene().create(name, &parent).addComponent<engine::Text>();
    t.stretch(2);
    t.setText(text);
    t.setAlignment(engine::HAlign::Center, engine::VAlign::Middle);
    t.setWrap(false);
    return t;
}

engine::Button& button(GameObject& parent, const std::string& name, LogConsole& console, const std::string& handler,
                       const std::string& text) {
    auto& b = parent.scene().create(name, &parent).addComponent<engine::Button>();
    b.bind(console, handler);
    // The constructor finds the screen button's caption as "ConsoleKeyLabel", so this suffix has
    // to match the name used there.
    label(b.gameObject(), name + "Label", text);
    return b;
}

void setLook(engine::Button& b, const ConsoleButtonStyle& style) {
    // A style counts only when it has a background; otherwise the default button look.
    b.setLook(style.background);
}

void setShown(GameObject& object, bool shown) {
    // layout asks for the same state again and again; setActive is reached only when the state
    // differs.
    if (object.activeSelf() != shown) object.setActive(shown);
}

}  // namespace

LogConsoleWidgets::LogConsoleWidgets(LogConsole& console) : console_(console) {
    engine::Scene& scene = console.scene();
    GameObject& canvas = scene.create("ConsoleCanvas", &console.gameObject());
    canvas.addComponent<engine::Canvas>().setSortingOrder(kSortingOrder);

    key_ = &button(canvas, "ConsoleKey", console, "ShowConsole", console.consoleName);
    keyLabel_ = key_->gameObject().findChild("ConsoleKeyLabel")->getComponent<engine::Text>();

    auto& window = scene.create("ConsoleWindow", &canvas).addComponent<engine::Panel>();
    window.setColor(kWindowColor);
    window_ = &window;
    GameObject& w = window.gameObject();
    auto& title = scene.create("ConsoleTitle", &w).addComponent<engine::Text>();
    title.setText(LogConsole::kWindowTitle);
    title.setAlignment(engine::HAlign::Center, engine::VAlign::Middle);
    title.setWrap(false);
    title_ = &title;
    auto& drag = scene.create("ConsoleDrag", &w).addComponent<engine::DragHandle>();
    // Movement is kept as a share of the screen: a drag over a tenth of its width adds 0.1 to
    // windowPosX. The callback captures this object, which must therefore stay at its address as
    // long as the handle can call it.
    drag.onDrag([this](Vec2 delta) {
        console_.windowPosX += delta.x / kScreen.x;
        console_.windowPosY += delta.y / kScreen.y;
    });
    drag_ = &drag.gameObject();
    close_ = &button(w, "ConsoleClose", console, "ShowConsole", console.closeContent.text);
    auto& list = scene.create("ConsoleList", &w).addComponent<engine::ScrollList>();
    list.setSpacing(0);
    // A new row starts with an empty Text, which refreshRows fetches and fills; it relies on the
    // component being there.
    list.setRowBuilder([](GameObject& row, int) { row.addComponent<engine::Text>(); });
    list_ = &list;
    clear_ = &button(w, "ConsoleClear", console, "Clear", console.clearContent.text);
    collapse_ = &button(w, "ConsoleCollapse", console, "Collapse", console.collapseContent.text);
    // The toggle's tick: a small square at the button's left, shown while collapse is on.
    auto& mark = scene.create("ConsoleCollapseMark", &collapse_->gameObject()).addComponent<engine::Panel>();
    mark.setColor({0.3f, 0.8f, 0.4f, 1});
    // The tick lies over the button and must not take the presses meant for it.
    mark.setRaycastTarget(false);
    // Only the size from this call lasts. The three calls after it move the anchor to the middle
    // of the left edge, so the tick stays centred whatever height layout gives the button.
    place(mark, {8, 0, 14, 14});
    mark.setAnchor({0, 0.5f});
    mark.setPivot({0, 0.5f});
    mark.setAnchoredPosition({8, 0});
    collapseMark_ = &mark.gameObject();

    auto& onScreen = scene.create("ConsoleOnScreen", &canvas).addComponent<engine::Text>();
    onScreen.stretch(kPadding);
    onScreen.setAlignment(engine::HAlign::Left, engine::VAlign::Top);
    onScreen.setColor(LogConsole::typeColor(LogType::Error));  // errors and exceptions alike
    onScreen_ = &onScreen;
    // layout dereferences the handles filled above, so it cannot run earlier.
    layout();
}

void LogConsoleWidgets::layout() {
    LogConsole& c = console_;
    bool show = c.showConsole;
    setShown(key_->gameObject(), !show);
    setShown(window_->gameObject(), show);
    keyLabel_->setText(c.consoleName);
    Rect keyRect = c.screenButtonRect(kScreen);
    place(*key_, keyRect);
    // The size follows the button's height within limits: height 40 gives 18, height 100 would
    // give 45 and is held at 24, height 10 is raised to 8.
    keyLabel_->setFontSize(static_cast<int>(std::clamp(keyRect.h * kKeyLabelShare, 8.0f, 24.0f)));

    Rect win = c.windowRectOn(kScreen);
    c.windowRect = win;
    place(*window_, win);
    const float p = kPadding;
    // The drag area is cut to the window's size, so the title and the drag handle never get larger
    // than the window.
    float stripHeight = std::min(c.dragArea.h, win.h);
    Rect strip{c.dragArea.x, c.dragArea.y, std::min(c.dragArea.w, win.w), stripHeight};
    place(*title_, strip);
    place(*drag_->getComponent<engine::DragHandle>(), strip);

    float inner = win.w - 2 * p;
    Rect closeRow{p, strip.y + strip.h + p, std::min(c.closeBtnWith * kScreen.x, inner), c.closeBtnHeight * kScreen.y};
    place(*close_, closeRow);
    setLook(*close_, c.closeBtnStyle);

    float bottomHeight = c.clearBtnHeight * kScreen.y;
    float bottomY = win.h - p - bottomHeight;
    // Collapse takes its width first and Clear gets at most the rest. In a window 400 wide, inner
    // is 392, Collapse takes 150 from x 246, and Clear may reach 238, which leaves one padding
    // between them.
    float collapseWidth = std::min(kCollapseWidth, inner);
    place(*clear_, {p, bottomY, std::min(c.clearBtnWith * kScreen.x, inner - collapseWidth - p), bottomHeight});
    setLook(*clear_, c.clearBtnStyle);
    place(*collapse_, {win.w - p - collapseWidth, bottomY, collapseWidth, bottomHeight});
    setShown(*collapseMark_, c.collapse);

    // The list fills what the other rows leave. With window height 600, a strip of 20 at y 0 and
    // both button rows 30 high, Close starts at 24, the list at 58 and the bottom row at 566, so
    // the list is 504 high.
    float listTop = closeRow.y + closeRow.h + p;
    place(*list_, {p, listTop, inner, bottomY - p - listTop});
}

// Empties the list and notes the settings the coming rows will use. It adds no rows and leaves
// generation_ to refreshRows, which knows the value from the tail.
void LogConsoleWidgets::rebuildRows() {
    list_->clearRows();
    listed_ = 0;
    hasLast_ = false;
    rowsCollapse_ = console_.collapse;
    rowsStack_ = console_.logStack;
    rowsFontSize_ = console_.style.fontSize;
    // Font size 13 gives 19.5, rounded to 20; a size of 0 or less counts as 1.
    list_->setRowHeight(std::round(std::max(1, rowsFontSize_) * kRowLines));
}

void LogConsoleWidgets::refreshRows() {
    LogConsole& c = console_;
    LogConsole::Tail tail = c.entriesSince(listed_);
    // Appending is valid only while listed_ still points into the same log and the old rows match
    // the current settings. A new generation, a shrunken count or a changed setting starts the
    // list over.
    if (tail.generation != generation_ || tail.count < listed_ || c.collapse != rowsCollapse_ ||
        c.logStack != rowsStack_ || c.style.fontSize != rowsFontSize_) {
        rebuildRows();
        generation_ = tail.generation;
        // The first tail began at the old listed_; after the rebuild every entry is needed again.
        tail = c.entriesSince(0);
    }
    for (const LogEntry& entry : tail.added) {
        // Only the message is compared, and only with the entry just before: A, A, B, A collapses
        // to A, B, A. Skipped entries still raise listed_, because it counts log entries and not
        // rows.
        bool repeat = hasLast_ && lastMessage_ == entry.message;
        hasLast_ = true;
        lastMessage_ = entry.message;
        ++listed_;
        if (rowsCollapse_ && repeat) continue;
        auto& text = *list_->addRow().getComponent<engine::Text>();
        text.setFontSize(std::max(1, rowsFontSize_));
        text.setWrap(c.style.wordWrap);
        text.setColor(LogConsole::typeColor(entry.type));
        text.setAlignment(engine::HAlign::Left, engine::VAlign::Top);
        text.setText(rowsStack_ ? entry.message + entry.stackTrace : entry.message);
    }
}

void LogConsoleWidgets::refreshOnScreen() {
    LogConsole& c = console_;
    bool shown = !c.showConsole && c.debugOnScreen;
    setShown(onScreen_->gameObject(), shown);
    if (!shown) {
        // Forgetting the version forces the text to be made anew when it is next shown, with the
        // settings of that moment.
        onScreenVersion_ = UINT64_MAX;
        return;
    }
    LogConsole::Tail all = c.entriesSince(0);
    if (all.version == onScreenVersion_) return;
    onScreenVersion_ = all.version;
    std::string lines;
    for (const LogEntry& entry : all.added) {
        if (entry.type != LogType::Error && entry.type != LogType::Exception) continue;
        if (!lines.empty()) lines += "\n";
        lines += c.logStack ? entry.message + entry.stackTrace : entry.message;
    }
    onScreen_->setFontSize(std::max(1, c.onScreenStyle.fontSize));
    onScreen_->setWrap(c.onScreenStyle.wordWrap);
    // With no error or exception in the log this sets an empty text, which takes earlier lines off
    // the screen.
    onScreen_->setText(lines);
}

float LogConsoleWidgets::scrollToEnd() {
    list_->scrollToEnd();
    return list_->scrollOffset();
}

// With collapse on this can be lower than the number of entries listed.
int LogConsoleWidgets::rowCount() const { return list_ ? list_->rowCount() : 0; }

}  // namespace game
