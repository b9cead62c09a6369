#pragma once
// The engine's log: lines go to standard error, to the trace, and to listeners (the on-screen console).
//
// Any thread may write. Listeners run on the writing thread, one line at a time across all
// threads; once removeListener has returned, the listener is not called again (a listener may
// remove itself from inside its own call). A listener that logs does not hear its own line.
// The trace belongs to the game thread (the one that started the program): lines written on
// other threads are held and reach the trace at the game thread's next line or flushThreadLines().

#include <functional>
#include <string>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    using Listener = std::function<void(LogLevel, const std::string&)>;

    static void info(const std::string& line) { write(LogLevel::Info, line); }
    static void warning(const std::string& line) { write(LogLevel::Warning, line); }
    static void error(const std::string& line) { write(LogLevel::Error, line); }
    static void write(LogLevel level, const std::string& line);

    // Returns an id for removeListener.
    static int addListener(Listener listener);
    static void removeListener(int id);
    // Standard error output can be silenced (tests that provoke errors on purpose).
    static void setEcho(bool echo);

    // Puts the lines other threads wrote into the trace; on the game thread only (every frame).
    static void flushThreadLines();
};

}  // namespace engine
