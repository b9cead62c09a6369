/*
 * Turns on in-memory collection of the engine's global trace and closes the trace at the end. The
 * readers work on the live collection, so they must be called while the capture still exists.
 */
#include "tests/support/trace_capture.h"

#include "engine/core/trace.h"

namespace testsupport {

TraceCapture::TraceCapture() {
    engine::Trace::close();
    engine::Trace::collect(true);
}

TraceCapture::~TraceCapture() { engine::Trace::close(); }

std::vector<nlohmann::json> TraceCapture::events(const std::string& name) const {
    std::vector<nlohmann::json> out;
    for (auto& e : engine::Trace::collected())
        if (e.value("ev", "") == name) out.push_back(e);
    return out;
}

// The replace handler swaps invalid UTF-8 for a substitute character; the default handler would
// throw on it.
std::string TraceCapture::dump() const {
    std::string out;
    for (auto& e : engine::Trace::collected())
        out += e.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    return out;
}

}  // namespace testsupport
