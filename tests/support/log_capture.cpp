/*
 * Registers a listener with the engine's global log for the lifetime of the object and stores each
 * line it receives with its level, for count() and contains() to search.
 */
#include "tests/support/log_capture.h"

#include <algorithm>

namespace testsupport {

LogCapture::LogCapture() {
    engine::Log::setEcho(false);
    // The listener holds `this`, so the object must stay at its address, and the destructor has to
    // remove the listener by this id before `lines_` goes away.
    id_ = engine::Log::addListener([this](engine::LogLevel level, const std::string& line) {
        lines_.push_back({level, line});
    });
}

LogCapture::~LogCapture() {
    engine::Log::removeListener(id_);
    engine::Log::setEcho(true);
}

int LogCapture::count(engine::LogLevel level) const {
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const Line& l) { return l.level == level; }));
}

bool LogCapture::contains(const std::string& part) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const Line& l) { return l.text.find(part) != std::string::npos; });
}

}  // namespace testsupport
