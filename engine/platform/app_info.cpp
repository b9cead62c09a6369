/*
 * Keeps one package identifier and version for the whole process, starting from the defaults and
 * replaced together by set().
 */
#include "engine/platform/app_info.h"

#include "engine/platform/environment.h"

namespace engine {
namespace {
struct Info {
    std::string packageId = AppInfo::kDefaultPackageId;
    std::string version = AppInfo::kDefaultVersion;
};
Info& info() {
    static Info i;
    return i;
}
}  // namespace

const std::string& AppInfo::packageId() { return info().packageId; }
const std::string& AppInfo::version() { return info().version; }

void AppInfo::set(std::string packageId, std::string version) {
    info().packageId = std::move(packageId);
    info().version = std::move(version);
}

// An unset or empty variable yields the default, so this also overwrites values given to set()
// earlier.
void AppInfo::configureFromEnvironment() {
    set(environmentText("GAME_PACKAGE_ID", kDefaultPackageId), environmentText("GAME_VERSION", kDefaultVersion));
}

}  // namespace engine
