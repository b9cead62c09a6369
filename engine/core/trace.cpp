/*
 * Stamps events and sends them to the open file, the in-memory list or both. Opening, collecting
 * and closing end with refresh(), which sets the flag that enabled() reads. Opening, writing and
 * closing the file also run checkFile(), which records a failure.
 */
#include "engine/core/trace.h"

#include "engine/core/time.h"

#include <cerrno>
#include <cstring>

namespace engine {

Trace& Trace::instance() {
    static Trace trace;
    return trace;
}

bool Trace::openFile(const std::string& path) {
    Trace& t = instance();
    t.file_.close();
    t.path_ = path;
    t.fileError_.clear();
    // Cleared so that checkFile() cannot report an error number left by an unrelated earlier call.
    errno = 0;
    t.file_.open(path, std::ios::out | std::ios::trunc);
    t.checkFile();
    t.refresh();
    return t.file_.is_open();
}

void Trace::checkFile() {
    // The first failure is kept, since a failed stream stays failed and later checks would blur
    // the cause.
    if (file_ || !fileError_.empty()) return;
    fileError_ = "cannot write the trace file \"" + path_ + "\"" + (errno ? std::string(": ") + std::strerror(errno) : "");
}

void Trace::collect(bool on) {
    Trace& t = instance();
    t.collecting_ = on;
    if (!on) t.events_.clear();
    t.refresh();
}

void Trace::close() {
    Trace& t = instance();
    if (t.file_.is_open()) {
        errno = 0;
        t.file_.close();  // flushes: a full disk often shows only here
        t.checkFile();
    }
    t.collecting_ = false;
    t.events_.clear();
    t.refresh();
}

void Trace::write(nlohmann::json event) {
    Trace& t = instance();
    if (!t.on_) return;
    event["f"] = Time::frameCount();
    event["t"] = std::round(Time::time() * 10000.0) / 10000.0;
    if (t.file_.is_open()) {
        errno = 0;
        // Invalid UTF-8 in a string becomes U+FFFD; the default handler would throw.
        t.file_ << event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
        t.checkFile();
    }
    if (t.collecting_) t.events_.push_back(std::move(event));
}

void Trace::event(const char* name, nlohmann::json fields) {
    if (!enabled()) return;
    fields["ev"] = name;
    write(std::move(fields));
}

}  // namespace engine
