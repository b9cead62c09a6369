/*
 * Declares the local network and pacing options, then checks what was typed and copies it into the
 * run's configuration. The two steps belong on either side of the parse: addLanOptions binds the
 * text fields before it, convertLanOptions reads them after it. Conversion stops at the first
 * problem, so the configuration may then be partly filled.
 */
#include "engine/runner/lan_options.h"

#include "engine/platform/ipv4.h"
#include "engine/runner/user_text.h"

#include <CLI/CLI.hpp>

namespace engine {
namespace {

std::string badValue(const std::string& option, const std::string& expected, const std::string& got) {
    return option + ": expected " + expected + ", got " + inQuotes(got);
}

std::optional<int> portNumber(const std::string& text) {
    auto number = parseWholeNumber(text);
    // The range is checked before the cast to int, so a huge number cannot be cut down to one that
    // looks valid.
    if (!number || *number < 1 || *number > 65535) return std::nullopt;
    return static_cast<int>(*number);
}

}  // namespace

void addLanOptions(CLI::App& app, LanTypedOptions& typed) {
    // CLI11 keeps references to these fields and fills them during the parse, so typed must live
    // at least that long. Ports are bound as text so that badValue words the error.
    app.add_option("--lan-address", typed.address,
                   "This machine's IPv4 address on the local network (default: the first interface up)")
        ->type_name("A.B.C.D");
    app.add_option("--lan-port", typed.port, "UDP port of the local network host (default 3310)")->type_name("PORT");
    app.add_option("--lan-client-port", typed.clientPort,
                   "UDP port of this machine's local network client (default: random, 3001 to 3309)")
        ->type_name("PORT");
    app.add_flag("--realtime", typed.realtime, "Headless: keep frames in step with the clock");
}

std::string convertLanOptions(const LanTypedOptions& typed, const CLI::App& app, const EnvironmentLookup& environment,
                              RunConfig& config) {
    auto given = [&](const char* option) { return app.count(option) > 0; };
    if (typed.realtime && !config.headless)
        return "--realtime works only with --headless (a window keeps pace with the clock already)";
    config.realtime = typed.realtime;

    std::string source = "--lan-address";
    std::string address = typed.address;
    // The command line wins, and an empty variable counts as unset. source follows the value, so
    // an error names the place where the user must change it.
    if (!given("--lan-address")) {
        auto fromEnvironment = environment ? environment("GAME_LAN_ADDRESS") : std::nullopt;
        if (fromEnvironment && !fromEnvironment->empty()) {
            source = "the environment variable GAME_LAN_ADDRESS";
            address = *fromEnvironment;
        }
    }
    // An option typed with an empty value is still checked; with neither option nor variable the
    // address is left as it was.
    if (given("--lan-address") || !address.empty()) {
        if (!parseIpv4(address)) return badValue(source, "an IPv4 address A.B.C.D", address);
        config.lan.address = address;
    }
    if (given("--lan-port")) {
        auto port = portNumber(typed.port);
        if (!port) return badValue("--lan-port", "a UDP port from 1 to 65535", typed.port);
        config.lan.port = port;
    }
    // Handled after --lan-port because the host's port must be settled first: with --lan-port 3005
    // a client port of 3005 is refused and 3310 is allowed, while without it 3310 is refused.
    if (given("--lan-client-port")) {
        auto port = portNumber(typed.clientPort);
        if (!port) return badValue("--lan-client-port", "a UDP port from 1 to 65535", typed.clientPort);
        // On the host's port a client would hear what every other client sends to the host.
        if (*port == config.lan.port.value_or(kDefaultLanPort))
            return "--lan-client-port: must differ from the host's port " + std::to_string(*port);
        config.lan.clientPort = port;
    }
    return "";
}

}  // namespace engine
