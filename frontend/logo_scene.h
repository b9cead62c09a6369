#pragma once
// The first scene's start-up: clears "market" and "ip", stores the package identifier, gives
// the progress keys their first-run values, mutes the logo video when sound is off, keeps a
// device identifier under "uid" for the web requests, and opens the menu 4.5 s later.

#include "engine/core/engine.h"

#include <functional>
#include <string>

namespace game {

class logoscene : public engine::Component {
public:
    static constexpr float kMenuDelaySeconds = 4.5f;
    // First-run values of the three progress keys (each mode counts from its own base).
    static constexpr int kFirstSingle = 1, kFirstMultiOff = 101, kFirstMultiOnline = 201;

    std::string packageName;  // as the platform reports it
    std::string deviceId;     // the engine's device identifier, once the fallback has used it

    // The phone's secure identifier, read through the Android bridge. This build runs where
    // there is none, so it stays empty and "uid" falls back to the device identifier; when
    // set it may throw, as the bridge does when the platform refuses.
    static inline std::function<std::string()> androidSecureId;

    // Stores the MD5 of the secure identifier under "uid" as 32 lower-case hexadecimal digits.
    // Leaves "uid" alone when the identifier cannot be read.
    static void GetAndroidUid();

    void onCreate() override;
    void onStart() override;

private:
    void StorePackageName();
    void ApplyFirstRunDefaults();
    engine::Routine WaitThenOpenMenu();
    void EnsureUid();
};

}  // namespace game
