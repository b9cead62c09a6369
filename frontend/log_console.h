#pragma once
// The on-screen log console: records what the game and the engine log (from any thread) and
// shows it in a window over the game, coloured by type, with Close, Clear and Collapse (hide a
// message equal to the one just before it). While the window is closed a screen button or the
// toggle key opens it, and errors can be printed straight onto the screen. The window and its
// controls are widgets of the console's own object, laid out every frame from the fields below
// as fractions of the screen; they move with it when it is kept across scene loads.

#include "engine/core/engine.h"
#include "engine/render/rect.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class ScrollList;
class Text;
class UiElement;
}  // namespace engine

namespace game {

class LogConsoleWidgets;

enum class LogType { Error, Assert, Warning, Log, Exception };
// The console's type of an engine log line.
LogType logTypeOf(engine::LogLevel level);

struct LogEntry {
    std::string message;
    std::string stackTrace;
    LogType type = LogType::Log;
};

// How a text is drawn: a font size of 0 means "not set" (the console starts it at 20).
struct ConsoleTextStyle {
    int fontSize = 0;
    engine::Color color{1, 1, 1, 1};
    bool wordWrap = false;
};

// A button's look; "" draws the default button.
struct ConsoleButtonStyle {
    std::string background;
};

struct LabelWithTip {
    std::string text;
    std::string tip;
};

class LogConsole : public engine::Component {
public:
    static constexpr int kDefaultFontSize = 20;
    static constexpr int kWindowId = 123456;
    static constexpr const char* kWindowTitle = "Console";

    std::string consoleName = "Console";  // the screen button's label
    std::string toggleKey = "A";          // shows or hides the window
    bool dontDestroy = false;             // kept across scene loads
    bool logAll = false;
    LogType dontLog = LogType::Error;  // not recorded unless logAll
    bool logStack = false;
    int logLimit = 1000;  // above this many entries the list is emptied
    bool showConsole = true;
    bool debugOnScreen = false;  // while the window is hidden, print errors on the screen
    bool collapse = false;
    // The screen button: position as fractions of the screen's width and height; its width is
    // consoleKeyHeight x the screen's height and its height consoleKeyWith x its width.
    float consoleKeyposX = 0, consoleKeyposY = 0;
    float consoleKeyHeight = 0.146f, consoleKeyWith = 0.076f;
    float windowPosX = 0, windowPosY = 0, windowWith = 1, windowHeight = 1;
    engine::Rect windowRect;  // after the last layout, screen pixels
    ConsoleTextStyle style;
    ConsoleButtonStyle closeBtnStyle;
    float closeBtnWith = 1, closeBtnHeight = 0.2f;
    ConsoleButtonStyle clearBtnStyle;
    float clearBtnWith = 0.8f, clearBtnHeight = 0.2f;
    std::vector<engine::Handle<engine::GameObject>> activateList;  // shown and hidden with the window
    bool isDirty = false;
    engine::Vec2 scrollPosition;
    int lastDrawnCount = 0;
    ConsoleTextStyle onScreenStyle;
    LabelWithTip clearContent{"Clear", "Clear the contents of the console."};
    LabelWithTip closeContent{"Close", "Close the console."};
    LabelWithTip collapseContent{"Collapse", "Hide repeated messages."};
    engine::Rect dragArea{0, 0, 10000, 20};  // strip at the top of the window that drags it

    static engine::Color typeColor(LogType type);

    LogConsole();
    ~LogConsole() override;

    // Flips the window and shows or hides activateList with it.
    void ShowConsole();
    // One message from the log; any thread.
    void onLogMessage(const std::string& message, const std::string& stackTrace, LogType type);
    void subscribeToLog();  // registers once, whatever was registered before

    std::vector<LogEntry> entries() const;  // a copy, oldest first
    size_t entryCount() const;
    void clearEntries();
    // The entries the window lists: with collapse, a message equal to the one before it is left out.
    std::vector<LogEntry> shownEntries() const;
    // The entries from index `from` on, and what the list has been through: `generation` grows
    // each time it is emptied, `version` with every change.
    struct Tail {
        uint64_t generation = 0;
        uint64_t version = 0;
        size_t count = 0;
        std::vector<LogEntry> added;
    };
    Tail entriesSince(size_t from) const;

    // The screen button's and the window's rectangles on a screen of this size (pixels, y down).
    engine::Rect screenButtonRect(engine::Vec2 screen) const;
    engine::Rect windowRectOn(engine::Vec2 screen) const;

    void onCreate() override;
    void onEnable() override { subscribeToLog(); }
    void onDisable() override { unsubscribe(); }
    void onDestroy() override { unsubscribe(); }
    void onStart() override;
    void onUpdate() override;
    void onLateUpdate() override;
    void describe(nlohmann::json& probe) const override;

private:
    void unsubscribe();

    mutable std::mutex entriesMutex_;
    std::vector<LogEntry> entries_;   // guarded: appended on any thread, read by the drawing
    uint64_t entriesGeneration_ = 0;  // guarded
    uint64_t entriesVersion_ = 0;     // guarded
    int listener_ = 0;

    std::unique_ptr<LogConsoleWidgets> widgets_;
};

}  // namespace game
