#pragma once
// The log console's widgets under its own object: the screen button, the window (title strip
// that drags it, Close, the scrolling list of entries, Clear and Collapse) and the on-screen
// error lines. The console lays them out and fills them every frame; rows are made only for
// entries not listed yet, and only while the window shows.

#include "engine/core/handle.h"
#include "engine/core/math.h"

#include <cstdint>
#include <string>

namespace engine {
class Button;
class GameObject;
class Panel;
class ScrollList;
class Text;
}  // namespace engine

namespace game {

class LogConsole;

class LogConsoleWidgets {
public:
    static constexpr int kSortingOrder = 2000;  // over every canvas of the game
    static constexpr float kPadding = 4;
    static constexpr float kCollapseWidth = 150;

    explicit LogConsoleWidgets(LogConsole& console);

    void layout();
    void refreshRows();
    void refreshOnScreen();
    float scrollToEnd();  // returns the list's new offset
    int rowCount() const;

private:
    void rebuildRows();

    LogConsole& console_;
    engine::Handle<engine::Button> key_;
    engine::Handle<engine::Text> keyLabel_;
    engine::Handle<engine::Panel> window_;
    engine::Handle<engine::Text> title_;
    engine::Handle<engine::GameObject> drag_;
    engine::Handle<engine::Button> close_;
    engine::Handle<engine::ScrollList> list_;
    engine::Handle<engine::Button> clear_;
    engine::Handle<engine::Button> collapse_;
    engine::Handle<engine::GameObject> collapseMark_;
    engine::Handle<engine::Text> onScreen_;

    // What the rows show: entries [0, listed_) of generation_, drawn with these settings.
    uint64_t generation_ = UINT64_MAX;
    size_t listed_ = 0;
    bool rowsCollapse_ = false;
    bool rowsStack_ = false;
    int rowsFontSize_ = 0;
    bool hasLast_ = false;
    std::string lastMessage_;  // of the last entry listed, for collapse
    uint64_t onScreenVersion_ = UINT64_MAX;
};

}  // namespace game
