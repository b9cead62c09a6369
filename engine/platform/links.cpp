/*
 * Checks a link, starts the opener program with it as a child process and keeps the child's pid
 * until it has ended. open() and accepts() share one check, so they agree on what is refused. The
 * launching switch, the opener's name and the running children live in one process-wide state.
 */
#include "engine/platform/links.h"

#include "engine/core/log.h"
#include "engine/core/trace.h"
#include "engine/platform/url.h"

#include <cerrno>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace engine {
namespace {

struct LinkState {
    bool launching = false;
    std::string opener = "xdg-open";
    // Openers started and not yet collected; a pid leaves the list only in reap().
    std::vector<pid_t> children;
};

LinkState& links() {
    static LinkState s;
    return s;
}

// Gives the reason for a refusal, or an empty text for a link that passes. Validity comes first,
// as the scheme and host mean something only after a successful parse.
std::string refusalOf(const std::string& url) {
    UrlParts parts = parseUrl(url);
    if (!parts.valid) return "not a valid address";
    if (parts.scheme != "http" && parts.scheme != "https") return "only http and https links are opened";
    if (parts.host.empty()) return "the address has no host";
    // The parser forgives "http:/host"; a link is passed on as written, so it must be well formed.
    if (url.find("://") != parts.scheme.size()) return "not a valid address";
    return {};
}

// Keeps a log line short: a 250-byte address shows its first 200 bytes and "...". The trace gets
// the whole text.
std::string shown(const std::string& url) { return url.size() > 200 ? url.substr(0, 200) + "..." : url; }

}  // namespace

bool Links::open(const std::string& url) {
    LinkState& s = links();
    // Collecting ended openers at each call keeps them from piling up as zombies during a long
    // run.
    reap();
    if (std::string refusal = refusalOf(url); !refusal.empty()) {
        Log::warning("link refused (" + refusal + "): " + shown(url));
        if (Trace::enabled()) Trace::event("link", {{"url", url}, {"refused", refusal}});
        return false;
    }
    bool opened = false;
    if (s.launching) {
        // An argument list, not a command line: the address is never seen by a shell.
        std::vector<char*> argv = {s.opener.data(), const_cast<char*>(url.c_str()), nullptr};
        pid_t pid = 0;
        // posix_spawnp returns the error number itself instead of setting errno, so rc is what
        // strerror gets below.
        int rc = posix_spawnp(&pid, s.opener.c_str(), nullptr, nullptr, argv.data(), environ);
        if (rc == 0) {
            s.children.push_back(pid);
            opened = true;
        } else {
            Log::error("cannot start " + s.opener + ": " + std::strerror(rc));
        }
    }
    if (Trace::enabled()) Trace::event("link", {{"url", url}, {"opened", opened}});
    return true;
}

bool Links::accepts(const std::string& url) { return refusalOf(url).empty(); }

void Links::setLaunching(bool launching) { links().launching = launching; }
bool Links::launching() { return links().launching; }
void Links::setOpener(std::string program) { links().opener = std::move(program); }

int Links::reap() {
    auto& children = links().children;
    std::erase_if(children, [](pid_t pid) {
        int status = 0;
        // WNOHANG makes this a poll: 0 means the opener still runs and stays listed. ECHILD means
        // there is no such child left to wait for, so the pid is dropped too, or it would be
        // counted as running forever.
        pid_t r = waitpid(pid, &status, WNOHANG);
        return r == pid || (r < 0 && errno == ECHILD);
    });
    return static_cast<int>(children.size());
}

}  // namespace engine
