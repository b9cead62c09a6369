#pragma once
// Keeps the trace in memory for the length of a test and reads events back by name.

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace testsupport {

class TraceCapture {
public:
    TraceCapture();
    ~TraceCapture();
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;

    std::vector<nlohmann::json> events(const std::string& name) const;
    // Every event, each dumped as one line (to search the whole trace for a text).
    std::string dump() const;
};

}  // namespace testsupport
