#pragma once
// The options of one run of the game, as the command line and the environment give them.
// Every engine module reads what concerns it from here when the run starts.

#include "engine/runner/lan_config.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct Screenshot {
    long frame = 0;
    std::string file;
};

struct RunConfig {
    bool headless = false;
    std::string scene;                  // empty: the registry's first scene
    std::optional<long> frames;         // headless: how many frames to run (default 600)
    float frameTime = 1.0f / 60.0f;     // headless: the fixed frame time
    std::optional<unsigned> seed;
    std::vector<std::pair<std::string, std::string>> settings;        // --set KEY=VALUE
    std::vector<std::pair<std::string, std::string>> settingStrings;  // --set-string KEY=VALUE
    std::string scriptFile;
    std::string traceFile;
    std::vector<Screenshot> screenshots;
    std::string userDir;       // the settings store's folder; empty: the user's data folder
    std::string webService;    // base address of the game's web service
    std::string geoService;    // base address of the IP geolocation service
    std::string probeUrl;      // the connectivity probe's address
    LanConfig lan;             // local network play
    bool realtime = false;     // headless: frames keep pace with the clock (two runs can talk)
};

}  // namespace engine
