#pragma once
// The application's package identifier and version, from the configuration (GAME_PACKAGE_ID,
// GAME_VERSION) with defaults.

#include <string>

namespace engine {

class AppInfo {
public:
    static constexpr const char* kDefaultPackageId = "org.wavegame.game";
    static constexpr const char* kDefaultVersion = "1";

    static const std::string& packageId();
    static const std::string& version();
    static void set(std::string packageId, std::string version);
    static void configureFromEnvironment();
};

}  // namespace engine
