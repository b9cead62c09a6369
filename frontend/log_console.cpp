/*
 * Records log lines under a mutex and hands copies to the widgets that draw them on the main loop.
 * Messages enter through a listener that may be called on any thread, so the entry list and its
 * two counters are touched only with entriesMutex_ held. Each frame, onLateUpdate refreshes the
 * rows and marks the console dirty if the count changed; the following onUpdate then scrolls to
 * the end.
 */
#include "frontend/log_console.h"

#include "engine/input/input.h"
#include "frontend/log_console_widgets.h"

#include <nlohmann/json.hpp>

namespace game {
namespace {

// The console kept across loads; a later one that asks to be kept as well steps aside.
engine::Handle<LogConsole>& keptConsole() {
    static engine::Handle<LogConsole> kept;
    return kept;
}

}  // namespace

LogType logTypeOf(engine::LogLevel level) {
    switch (level) {
        case engine::LogLevel::Info: return LogType::Log;
        case engine::LogLevel::Warning: return LogType::Warning;
        case engine::LogLevel::Error: return LogType::Error;
    }
    return LogType::Log;
}

engine::Color LogConsole::typeColor(LogType type) {
    switch (type) {
        case LogType::Error:
        case LogType::Exception: return {1, 0, 0, 1};
        case LogType::Warning: return {1, 1, 0, 1};
        case LogType::Assert:
        case LogType::Log: return {1, 1, 1, 1};
    }
    return {1, 1, 1, 1};
}

LogConsole::LogConsole() {
    defineHandler("ShowConsole", [this] { ShowConsole(); });
    defineHandler("Clear", [this] { clearEntries(); });
    defineHandler("Collapse", [this] { collapse = !collapse; });
}

// The listener captures this, so it has to be removed before the members it writes to are
// destroyed.
LogConsole::~LogConsole() { unsubscribe(); }

void LogConsole::ShowConsole() {
    showConsole = !showConsole;
    for (auto& object : activateList)
        if (object) object->setActive(showConsole);
}

void LogConsole::onLogMessage(const std::string& message, const std::string& stackTrace, LogType type) {
    // The mutex is not recursive: code holding it must not call entryCount(), entries() or the
    // other locking methods.
    std::lock_guard lock(entriesMutex_);
    // Tested before the append, so with a limit of 1000 the list can reach 1001 entries; the next
    // message empties it. A message that dontLog filters out can trigger this too.
    if (static_cast<int>(entries_.size()) > logLimit) {
        entries_.clear();
        ++entriesGeneration_;
    }
    if (!logAll && type == dontLog) return;
    entries_.push_back({message, stackTrace, type});
    ++entriesVersion_;
}

void LogConsole::subscribeToLog() {
    // Both onCreate and onEnable subscribe; dropping the earlier listener first keeps each message
    // from being recorded twice.
    unsubscribe();
    listener_ = engine::Log::addListener(
        [this](engine::LogLevel level, const std::string& line) { onLogMessage(line, "", logTypeOf(level)); });
}

void LogConsole::unsubscribe() {
    // Zero means no listener, which makes repeated calls from onDisable, onDestroy and the
    // destructor harmless. Do not call this with entriesMutex_ held, since a listener call still
    // running needs that mutex to finish.
    if (listener_ == 0) return;
    engine::Log::removeListener(listener_);  // no call of ours runs once this returns
    listener_ = 0;
}

std::vector<LogEntry> LogConsole::entries() const {
    std::lock_guard lock(entriesMutex_);
    return entries_;
}

size_t LogConsole::entryCount() const {
    std::lock_guard lock(entriesMutex_);
    return entries_.size();
}

void LogConsole::clearEntries() {
    std::lock_guard lock(entriesMutex_);
    entries_.clear();
    ++entriesGeneration_;
    ++entriesVersion_;
}

std::vector<LogEntry> LogConsole::shownEntries() const {
    std::vector<LogEntry> shown;
    const std::string* previous = nullptr;
    std::lock_guard lock(entriesMutex_);
    for (const LogEntry& entry : entries_) {
        bool repeat = previous && *previous == entry.message;
        // Updated for skipped entries as well, so a whole run collapses to its first message: A,
        // A, B, A lists as A, B, A. The pointer stays valid because the lock keeps entries_ from
        // changing.
        previous = &entry.message;
        if (collapse && repeat) continue;
        shown.push_back(entry);
    }
    return shown;
}

LogConsole::Tail LogConsole::entriesSince(size_t from) const {
    std::lock_guard lock(entriesMutex_);
    Tail tail{entriesGeneration_, entriesVersion_, entries_.size(), {}};
    // With 5 entries, from = 3 returns the last two and from = 5 returns none. An index is good
    // only while generation stays the same: after a clear and 7 new entries, from = 5 would miss
    // the first five.
    if (from < entries_.size()) tail.added.assign(entries_.begin() + static_cast<long>(from), entries_.end());
    return tail;
}

engine::Rect LogConsole::screenButtonRect(engine::Vec2 screen) const {
    // Width comes from the screen's height and height from its width: with the default fractions,
    // a 1000 x 500 screen gives a button 73 wide and 76 high.
    return {consoleKeyposX * screen.x, consoleKeyposY * screen.y, consoleKeyHeight * screen.y, consoleKeyWith * screen.x};
}

engine::Rect LogConsole::windowRectOn(engine::Vec2 screen) const {
    return {windowPosX * screen.x, windowPosY * screen.y, windowWith * screen.x, windowHeight * screen.y};
}

void LogConsole::onCreate() {
    if (dontDestroy) {
        engine::Handle<LogConsole>& kept = keptConsole();
        if (kept && kept.get() != this) {
            gameObject().destroy();  // one console follows the player through the scenes
            return;
        }
        kept = this;
        engine::SceneManager::keepAcrossLoads(gameObject());
    }
    subscribeToLog();
    widgets_ = std::make_unique<LogConsoleWidgets>(*this);
}

void LogConsole::onStart() {
    for (ConsoleTextStyle* s : {&onScreenStyle, &style}) {
        s->color = {1, 1, 1, 1};
        s->wordWrap = true;
        // Only the font size keeps a value set beforehand, so 14 stays 14 and 0 becomes 20; colour
        // and wrapping are overwritten.
        if (s->fontSize == 0) s->fontSize = kDefaultFontSize;
    }
}

void LogConsole::onUpdate() {
    if (engine::Input::keyDown(toggleKey)) showConsole = !showConsole;
    if (isDirty && widgets_) {
        scrollPosition.y = widgets_->scrollToEnd();
        isDirty = false;
        lastDrawnCount = static_cast<int>(entryCount());
    }
}

void LogConsole::onLateUpdate() {
    // A console that stepped aside in onCreate returned before its widgets were made.
    if (!widgets_) return;
    widgets_->layout();
    if (showConsole) {
        widgets_->refreshRows();
        if (lastDrawnCount != static_cast<int>(entryCount())) isDirty = true;
    }
    widgets_->refreshOnScreen();
}

void LogConsole::describe(nlohmann::json& probe) const {
    // "entries" counts everything recorded, including repeats that collapse hides.
    probe["console"] = {{"show", showConsole}, {"entries", entryCount()}, {"collapse", collapse},
                        {"rows", widgets_ ? widgets_->rowCount() : 0}};
}

}  // namespace game
