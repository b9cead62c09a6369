/*
 * Turns an argument list and an environment lookup into a RunConfig, or into an exit with help or
 * an error. CLI11 recognises the options but leaves their values as text; convert then checks them
 * in a fixed order and stops at the first problem. The local network options follow the same two
 * steps through the functions of lan_options.h. A bad command line gives exit code 2, while a help
 * request leaves the exit code at its default.
 */
#include "engine/runner/options.h"

#include "engine/core/scene_manager.h"
#include "engine/runner/lan_options.h"
#include "engine/runner/user_text.h"

#include <CLI/CLI.hpp>

#include <cctype>
#include <cstdint>
#include <cstdlib>

namespace engine {
namespace {

// The options as typed; each is checked and converted below so every message has one shape.
struct TypedOptions {
    bool headless = false;
    // Numbers are kept as text too, so that CLI11 accepts whatever was typed and the range checks
    // in convert word the error.
    std::string scene, frames, frameTime, seed, script, trace, userDir;
    std::string webService, geoService, probeUrl;
    std::vector<std::string> settings, settingStrings, screenshots;
    LanTypedOptions lan;
};

// These are looked up by whether they were typed, not by value, so "--frames 600" is refused in a
// window even though 600 is the default.
constexpr const char* kHeadlessOnly[] = {"--frames", "--frame-time", "--script", "--screenshot"};

std::string badValue(const std::string& option, const std::string& expected, const std::string& got) {
    return option + ": expected " + expected + ", got " + inQuotes(got);
}

std::string sceneList() {
    std::string list;
    // The separator goes in front of every name but the first, so "a" and "b" give "the scenes are
    // a, b".
    for (const auto& name : SceneManager::sceneNames()) list += (list.empty() ? "" : ", ") + name;
    return list.empty() ? "none are registered" : "the scenes are " + list;
}

bool endsWithPng(const std::string& file) {
    // A bare ".png" has no name before the ending and is refused.
    if (file.size() <= 4) return false;
    std::string tail = file.substr(file.size() - 4);
    // std::tolower is undefined for negative values, which a plain char can hold for non-ASCII
    // bytes; hence the cast. Lower-casing the copied tail lets "A.PNG" pass.
    for (char& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return tail == ".png";
}

bool isWebAddress(const std::string& url) {
    for (const char* scheme : {"http://", "https://"}) {
        std::string_view s(scheme);
        if (url.size() > s.size() && url.compare(0, s.size(), s) == 0) {
            return url.find_first_of(" \t\r\n") == std::string::npos;
        }
    }
    return false;
}

// Reads and checks the typed options into `config`; returns the first problem, or "".
std::string convert(const TypedOptions& typed, const CLI::App& app, const EnvironmentLookup& environment,
                    RunConfig& config) {
    // The count tells an option typed with an empty value from one left out; the text field is
    // empty in both cases.
    auto given = [&](const char* option) { return app.count(option) > 0; };
    // Set before anything else because the headless-only check and convertLanOptions read it from
    // config.
    config.headless = typed.headless;

    if (given("--scene")) {
        // Scenes have to be registered before the options are parsed, or a real name would be
        // refused here.
        if (!SceneManager::has(typed.scene))
            return "--scene: no scene is named " + inQuotes(typed.scene) + " (" + sceneList() + ")";
        config.scene = typed.scene;
    }
    if (given("--frames")) {
        auto frames = parseWholeNumber(typed.frames);
        if (!frames || *frames <= 0) return badValue("--frames", "a whole number above 0", typed.frames);
        config.frames = *frames;
    }
    if (given("--frame-time")) {
        auto seconds = parseRealNumber(typed.frameTime);
        if (!seconds || *seconds <= 0.0 || *seconds > 1.0)
            return badValue("--frame-time", "seconds above 0 and at most 1", typed.frameTime);
        config.frameTime = static_cast<float>(*seconds);
    }
    if (given("--seed")) {
        auto seed = parseWholeNumber(typed.seed);
        // Checked before the cast to unsigned, which would quietly turn -1 into 4294967295.
        if (!seed || *seed < 0 || *seed > static_cast<long>(UINT32_MAX))
            return badValue("--seed", "a whole number from 0 to 4294967295", typed.seed);
        config.seed = static_cast<unsigned>(*seed);
    }

    auto keyValues = [](const char* option, const std::vector<std::string>& items,
                        std::vector<std::pair<std::string, std::string>>& out) -> std::string {
        for (const auto& item : items) {
            auto eq = item.find('=');
            // The split is at the first "=": "a=b=c" gives key "a" and value "b=c", "a=" gives an
            // empty value, and "=b" is refused.
            if (eq == std::string::npos || eq == 0) return badValue(option, "KEY=VALUE with a non-empty KEY", item);
            out.emplace_back(item.substr(0, eq), item.substr(eq + 1));
        }
        return "";
    };
    // Typed order is kept within each list, repeated keys included, but the order between --set
    // and --set-string is lost.
    if (auto e = keyValues("--set", typed.settings, config.settings); !e.empty()) return e;
    if (auto e = keyValues("--set-string", typed.settingStrings, config.settingStrings); !e.empty()) return e;

    for (const auto& item : typed.screenshots) {
        auto colon = item.find(':');
        // Only the first colon separates, so "60:a:b.png" means frame 60 and file "a:b.png".
        // Without a colon the frame stays empty, and the file is then not cut out, since colon + 1
        // would wrap round to 0.
        auto frame = colon == std::string::npos ? std::nullopt : parseWholeNumber(item.substr(0, colon));
        std::string file = frame ? item.substr(colon + 1) : "";
        if (!frame || *frame < 1 || !endsWithPng(file))
            return badValue("--screenshot", "FRAME:FILE.png with FRAME a whole number from 1", item);
        config.screenshots.push_back({*frame, file});
    }

    // target refers to a field of config, so assigning through it in the loop fills the
    // configuration directly.
    struct FileOption {
        const char* option;
        const std::string& value;
        std::string& target;
    };
    for (const FileOption& f :
         {FileOption{"--script", typed.script, config.scriptFile}, FileOption{"--trace", typed.trace, config.traceFile},
          FileOption{"--userdir", typed.userDir, config.userDir}}) {
        // An option left out keeps the value config already has; only one typed with an empty path
        // is an error.
        if (!given(f.option)) continue;
        if (f.value.empty()) return std::string(f.option) + ": expected a path, got an empty one";
        f.target = f.value;
    }

    struct AddressOption {
        const char* option;
        const char* variable;
        const std::string& value;
        std::string& target;
    };
    for (const AddressOption& a :
         {AddressOption{"--web-service", "GAME_WEB_SERVICE", typed.webService, config.webService},
          AddressOption{"--geo-service", "GAME_GEO_SERVICE", typed.geoService, config.geoService},
          AddressOption{"--probe-url", "GAME_PROBE_URL", typed.probeUrl, config.probeUrl}}) {
        std::string source = a.option;
        std::string url = a.value;
        // The variable is consulted only when the option is absent, and an empty variable is
        // skipped like an unset one. An option typed with an empty value does not fall back: it
        // goes on to isWebAddress and is refused. The lookup itself may be an empty function, so
        // it is tested before the call.
        if (!given(a.option)) {
            auto fromEnvironment = environment ? environment(a.variable) : std::nullopt;
            if (!fromEnvironment || fromEnvironment->empty()) continue;
            source = std::string("the environment variable ") + a.variable;
            url = *fromEnvironment;
        }
        if (!isWebAddress(url)) return badValue(source, "an http:// or https:// address", url);
        a.target = url;
    }

    // A window runs at the real frame time until the player quits; these only make sense without one.
    if (!config.headless)
        for (const char* option : kHeadlessOnly)
            if (given(option))
                return std::string(option) + " works only with --headless (a window runs until the player quits)";
    // Runs last, so an empty answer from it means that every check before it has passed as well.
    return convertLanOptions(typed.lan, app, environment, config);
}

}  // namespace

EnvironmentLookup processEnvironment() {
    return [](const std::string& name) -> std::optional<std::string> {
        const char* value = std::getenv(name.c_str());
        if (!value) return std::nullopt;
        // Copied at once, because the text getenv points to may change when the environment does.
        return std::string(value);
    };
}

ParsedOptions parseOptions(const std::vector<std::string>& args, const EnvironmentLookup& environment) {
    CLI::App app{"A side-on 2D wave-based action game.", "game"};
    app.footer(
        "Environment: GAME_WEB_SERVICE, GAME_GEO_SERVICE and GAME_PROBE_URL give the service\n"
        "addresses when --web-service, --geo-service and --probe-url are absent; GAME_LAN_ADDRESS\n"
        "gives the local network address when --lan-address is absent.");
    TypedOptions typed;
    app.add_flag("--headless", typed.headless, "Run without a window, at a fixed frame time");
    app.add_option("--scene", typed.scene, "The scene to start in (default: the game's first scene)")
        ->type_name("NAME");
    app.add_option("--frames", typed.frames, "Headless: how many frames to run (default 600)")->type_name("N");
    app.add_option("--frame-time", typed.frameTime, "Headless: seconds per frame, above 0 and at most 1 (default 1/60)")
        ->type_name("S");
    app.add_option("--seed", typed.seed, "Seed of the random numbers (a whole number)")->type_name("N");
    // A vector target gathers repeats, so "--set a=1 --set b=2" yields both items.
    app.add_option("--set", typed.settings, "A setting for this run")->type_name("KEY=VALUE");
    app.add_option("--set-string", typed.settingStrings, "A setting for this run, always kept as text")
        ->type_name("KEY=VALUE");
    app.add_option("--script", typed.script, "Headless: a file of timed commands, lines of FRAME COMMAND ARGS")
        ->type_name("FILE");
    app.add_option("--trace", typed.trace, "Write what happens to this file, one JSON event per line")
        ->type_name("FILE");
    app.add_option("--screenshot", typed.screenshots, "Headless: save the picture after that frame (from 1)")->type_name("FRAME:FILE.png");
    app.add_option("--userdir", typed.userDir, "Folder of the settings store (default: the user's data folder)")
        ->type_name("DIR");
    app.add_option("--web-service", typed.webService, "Base address of the game's web service")->type_name("URL");
    app.add_option("--geo-service", typed.geoService, "Base address of the IP geolocation service")->type_name("URL");
    app.add_option("--probe-url", typed.probeUrl, "Address of the connectivity probe")->type_name("URL");
    addLanOptions(app, typed.lan);

    ParsedOptions result;
    try {
        std::vector<std::string> reversed(args.rbegin(), args.rend());  // CLI11 takes them last first
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        // CallForHelp is itself a kind of ParseError, so its handler has to come first or asking
        // for help would end as an error.
        result.exit = true;
        result.output = app.help();
        return result;
    } catch (const CLI::ParseError& e) {
        result.exit = true;
        result.exitCode = 2;
        result.error = e.what();
        return result;
    }
    // After a failure config still holds whatever was converted before the problem, so a caller
    // must look at exit before using it.
    result.error = convert(typed, app, environment, result.config);
    if (!result.error.empty()) {
        result.exit = true;
        result.exitCode = 2;
    }
    return result;
}

}  // namespace engine
