#pragma once
// The run's trace: JSON Lines, one event per line, each stamped with frame "f" and game time "t".
// Off unless a file or a collector is attached; callers test enabled() before building an event.

#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Trace {
public:
    static bool enabled() { return instance().on_; }

    // Writes events to a file (JSON Lines). Returns false when the file cannot be opened.
    static bool openFile(const std::string& path);
    // Why the file could not be opened or written (a full disk, say), naming it; "" while all
    // is well. Kept after close() until the next openFile().
    static const std::string& fileError() { return instance().fileError_; }
    // Keeps events in memory as well (tests read them back).
    static void collect(bool on);
    static const std::vector<nlohmann::json>& collected() { return instance().events_; }
    static void clearCollected() { instance().events_.clear(); }
    static void close();

    // Adds "f" and "t" and writes. `event` must hold "ev".
    static void write(nlohmann::json event);
    static void event(const char* name, nlohmann::json fields = nlohmann::json::object());

private:
    static Trace& instance();
    void refresh() { on_ = file_.is_open() || collecting_; }
    void checkFile();

    bool on_ = false;
    bool collecting_ = false;
    std::ofstream file_;
    std::string path_;
    std::string fileError_;
    std::vector<nlohmann::json> events_;
};

}  // namespace engine
