#pragma once
// Opening a link in the system browser: only http and https addresses, through xdg-open started
// without a shell. Anything else is refused and logged. Launching is off unless the run turns it
// on (window mode); a link that is not launched is still traced.
// Trace: {"ev":"link","url","opened"} or {"ev":"link","url","refused":reason}.

#include <string>

namespace engine {

class Links {
public:
    // True when the address was accepted (and launched, if launching is on).
    static bool open(const std::string& url);
    // Whether open() would take the address: a well-formed http or https link with a host.
    static bool accepts(const std::string& url);
    static void setLaunching(bool launching);
    static bool launching();
    // The program that opens links (looked up in PATH); "xdg-open" unless changed.
    static void setOpener(std::string program);
    // Collects opener processes that have ended; returns how many are still running.
    static int reap();
};

}  // namespace engine
