/*
 * Ties the settings store, the web services, the local network, the app info, the ads and the
 * links to the runner. installPlatform() registers a start hook, a stop hook and two script
 * commands; the start hook and the commands answer with an error text, where an empty one means
 * success. The store is opened before any other step, because the command line's settings are
 * written into it.
 */
#include "engine/platform/platform.h"

#include "engine/core/log.h"
#include "engine/platform/ads.h"
#include "engine/platform/app_info.h"
#include "engine/platform/environment.h"
#include "engine/platform/lan_network.h"
#include "engine/platform/links.h"
#include "engine/platform/settings.h"
#include "engine/platform/web.h"
#include "engine/runner/extensions.h"

namespace engine {

std::string Platform::start(const RunConfig& config) {
    // Opening replaces whatever the store held, so a setting applied earlier would be lost. A
    // problem ends the run only when the folder was named by the user; with the default folder it
    // is just a warning.
    if (std::string problem = Settings::open(config.userDir); !problem.empty()) {
        if (!config.userDir.empty()) return "--userdir " + config.userDir + ": " + problem;
        Log::warning("settings cannot be saved in this run: " + problem);
    }
    for (auto& [key, value] : config.settings) {
        if (key.empty()) return "--set needs KEY=VALUE with a key";
        Settings::setTyped(key, value);
    }
    // These skip the typing rule: --set-string level=5 stores the text "5", where --set level=5
    // stores the number 5.
    for (auto& [key, value] : config.settingStrings) {
        if (key.empty()) return "--set-string needs KEY=VALUE with a key";
        Settings::setString(key, value);
    }
    // For each service the command line wins, and the environment is read only when it gave
    // nothing.
    WebServices::set(config.webService.empty() ? environmentText("GAME_WEB_SERVICE") : config.webService,
                     config.geoService.empty() ? environmentText("GAME_GEO_SERVICE") : config.geoService,
                     config.probeUrl.empty() ? environmentText("GAME_PROBE_URL") : config.probeUrl);
    LanNetwork::configure(config.lan);
    AppInfo::configureFromEnvironment();
    Ads::configure(AdsConfig::fromEnvironment());
    // A headless run (tests, CI) never starts a browser.
    Links::setLaunching(!config.headless);
    return {};
}

void Platform::stop() {
    // save() only queues a write for the background writer, so flush() has to come after it to
    // wait for that write.
    Settings::save();
    Settings::flush();  // nothing set is lost on quitting
    WebRequests::shutdown();
    Links::reap();
}

std::string Platform::setCommand(const std::vector<std::string>& args) {
    if (args.empty() || args[0].empty()) return "set needs a KEY (set KEY VALUE)";
    std::string value;
    // A value with spaces arrives as several arguments.
    for (size_t i = 1; i < args.size(); ++i) value += (i > 1 ? " " : "") + args[i];
    // With the arguments name, big, red the value is "big red"; it then goes through the same
    // typing rule as --set.
    Settings::setTyped(args[0], value);
    return {};
}

std::string Platform::waitWebCommand(const std::vector<std::string>& args) {
    if (!args.empty()) return "wait-web takes no arguments";
    if (!WebRequests::waitForAnswers())
        return "wait-web: " + std::to_string(WebRequests::pending()) + " web requests still unanswered after their time-out";
    return {};
}

void installPlatform() {
    static bool installed = false;
    // Repeated calls return here, so the hooks and commands are registered once.
    if (installed) return;
    installed = true;
    RunnerExtensions::addStartHook(&Platform::start);
    RunnerExtensions::addStopHook(&Platform::stop);
    RunnerExtensions::addScriptCommand("set", &Platform::setCommand);
    RunnerExtensions::addScriptCommand("wait-web", &Platform::waitWebCommand);
}

}  // namespace engine
