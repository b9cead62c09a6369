#include "engine/core/log.h"

#include "engine/core/trace.h"

#include <deque>
#include <iostream>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace engine {
namespace {

// Dynamic initialisation runs on the thread that starts the program, before main.
const std::thread::id kGameThread = std::this_thread::get_id();

// Lines from other threads wait for the trace; past this many the oldest are dropped.
constexpr size_t kMaxHeldLines = 1000;

struct LogState {
    // Recursive: a listener may add or remove listeners, or log, from inside its call.
    std::recursive_mutex mutex;
    std::map<int, Log::Listener> listeners;
    int nextId = 1;
    bool echo = true;
    std::deque<std::pair<LogLevel, std::string>> heldForTrace;
};

LogState& logState() {
    static LogState s;
    return s;
}

thread_local bool dispatching = false;  // this thread is inside a listener call

const char* levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}

void traceLine(LogLevel level, const std::string& line) {
    if (Trace::enabled()) Trace::event("log", {{"level", levelName(level)}, {"line", line}});
}

// With the mutex held.
void flushHeld(LogState& s) {
    while (!s.heldForTrace.empty()) {
        auto [level, line] = std::move(s.heldForTrace.front());
        s.heldForTrace.pop_front();
        traceLine(level, line);
    }
}

}  // namespace

void Log::write(LogLevel level, const std::string& line) {
    LogState& s = logState();
    std::lock_guard lock(s.mutex);
    if (s.echo) std::cerr << "[" << levelName(level) << "] " << line << '\n';
    if (std::this_thread::get_id() == kGameThread) {
        flushHeld(s);
        traceLine(level, line);
    } else {
        if (s.heldForTrace.size() >= kMaxHeldLines) s.heldForTrace.pop_front();
        s.heldForTrace.emplace_back(level, line);
    }
    if (dispatching) return;  // a listener that logs must not recurse
    struct Dispatch {
        Dispatch() { dispatching = true; }
        ~Dispatch() { dispatching = false; }
    } inDispatch;
    auto listeners = s.listeners;  // listeners may remove themselves
    for (auto& [id, listener] : listeners)
        if (s.listeners.count(id)) listener(level, line);  // removed by an earlier one: skipped
}

int Log::addListener(Listener listener) {
    LogState& s = logState();
    std::lock_guard lock(s.mutex);
    int id = s.nextId++;
    s.listeners[id] = std::move(listener);
    return id;
}

void Log::removeListener(int id) {
    LogState& s = logState();
    std::lock_guard lock(s.mutex);
    s.listeners.erase(id);
}

void Log::setEcho(bool echo) {
    LogState& s = logState();
    std::lock_guard lock(s.mutex);
    s.echo = echo;
}

void Log::flushThreadLines() {
    if (std::this_thread::get_id() != kGameThread) return;
    LogState& s = logState();
    std::lock_guard lock(s.mutex);
    flushHeld(s);
}

}  // namespace engine
