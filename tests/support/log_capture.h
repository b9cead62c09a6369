#pragma once
// Collects the engine's log lines during a test and keeps them off standard error.

#include "engine/core/log.h"

#include <string>
#include <vector>

namespace testsupport {

class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    struct Line {
        engine::LogLevel level;
        std::string text;
    };
    const std::vector<Line>& lines() const { return lines_; }
    int count(engine::LogLevel level) const;
    // Whether any line holds `part`.
    bool contains(const std::string& part) const;

private:
    int id_ = 0;
    std::vector<Line> lines_;
};

}  // namespace testsupport
