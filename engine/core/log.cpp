#include "engine/core/log.h"

#include "engine/core/trace.h"

#include <iostream>
#include <map>

namespace engine {
namespace {

struct LogState {
    std::map<int, Log::Listener> listeners;
    int nextId = 1;
    bool echo = true;
    bool dispatching = false;
};

LogState& logState() {
    static LogState s;
    return s;
}

const char* levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}

}  // namespace

void Log::write(LogLevel level, const std::string& line) {
    LogState& s = logState();
    if (s.echo) std::cerr << "[" << levelName(level) << "] " << line << '\n';
    if (Trace::enabled()) Trace::event("log", {{"level", levelName(level)}, {"line", line}});
    if (s.dispatching) return;  // a listener that logs must not recurse
    s.dispatching = true;
    auto listeners = s.listeners;  // listeners may remove themselves
    for (auto& [id, listener] : listeners) listener(level, line);
    s.dispatching = false;
}

int Log::addListener(Listener listener) {
    LogState& s = logState();
    int id = s.nextId++;
    s.listeners[id] = std::move(listener);
    return id;
}

void Log::removeListener(int id) { logState().listeners.erase(id); }

void Log::setEcho(bool echo) { logState().echo = echo; }

}  // namespace engine
