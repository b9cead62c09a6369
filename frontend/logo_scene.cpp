/*
 * Prepares the stored settings the later scenes read, then hands over to the menu after a delay.
 * The delay runs as a routine, so the remaining start-up steps do not wait for it. The order of
 * the last two steps matters: GetAndroidUid may write "uid", and EnsureUid fills it only if it is
 * still empty.
 */
#include "frontend/logo_scene.h"

#include "engine/platform/app_info.h"
#include "engine/platform/device.h"
#include "engine/platform/digest.h"
#include "engine/platform/settings.h"
#include "engine/platform/video_player.h"
#include "services/scene_names.h"

#include <exception>

namespace game {

void logoscene::onCreate() {
    // Before any other start-up of the scene: the country lookup and the language buttons
    // give "ip" its value later; "market" stays empty while the game runs.
    engine::Settings::setString("market", "");
    engine::Settings::setString("ip", "");
}

void logoscene::onStart() {
    StorePackageName();
    ApplyFirstRunDefaults();
    startRoutine(WaitThenOpenMenu());
    GetAndroidUid();
    EnsureUid();
}

void logoscene::StorePackageName() {
    packageName = engine::AppInfo::packageId();
    engine::Settings::setString("pkname", packageName);
}

void logoscene::ApplyFirstRunDefaults() {
    const struct {
        const char* key;
        int first;
    } progress[] = {{"savegsingle", kFirstSingle}, {"savegmultioff", kFirstMultiOff}, {"savegmultion", kFirstMultiOnline}};
    // A missing key and a stored 0 look alike here, and both get the first-run value; a stored 7
    // stays 7.
    for (const auto& p : progress)
        if (engine::Settings::getInt(p.key, 0) == 0) engine::Settings::setInt(p.key, p.first);
    if (engine::Settings::getString("sound", "") == "off")
        if (auto* video = gameObject().getComponent<engine::VideoPlayer>()) video->setTrackVolume(0, 0);
}

engine::Routine logoscene::WaitThenOpenMenu() {
    co_await engine::waitSeconds(kMenuDelaySeconds);
    engine::SceneManager::load(scene_names::kMenu);
}

void logoscene::GetAndroidUid() {
    if (!androidSecureId) return;  // no Android bridge on this platform
    std::string secureId;
    try {
        secureId = androidSecureId();
    } catch (const std::exception& e) {
        // Failure is only logged, because EnsureUid runs next in onStart and supplies a value if
        // none is stored.
        engine::Log::info(std::string("uid: the secure identifier could not be read: ") + e.what());
        return;
    } catch (...) {
        engine::Log::info("uid: the secure identifier could not be read");
        return;
    }
    std::string digest = engine::md5Hex(secureId);  // the text's UTF-8 bytes
    if (!digest.empty()) engine::Settings::setString("uid", digest);
}

void logoscene::EnsureUid() {
    // A value kept from an earlier start, or written just before by GetAndroidUid, wins; deviceId
    // is then left unset.
    if (!engine::Settings::getString("uid", "").empty()) return;
    deviceId = engine::Device::secureId();
    engine::Settings::setString("uid", deviceId);
}

}  // namespace game
