#pragma once
// The engine's log: lines go to standard error, to the trace, and to listeners (the on-screen console).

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
};

}  // namespace engine
