#pragma once
// One save of the settings store as it reaches the disk, safe for copies of the game that share
// one folder: under the folder's lock, what this copy changed is written over the file as it is
// on disk at that moment, so what the other copies wrote last survives. Runs on the settings
// writer's thread: it logs nothing itself, its report goes back to the game thread.

#include "engine/core/log.h"
#include "engine/platform/setting_value.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// Names in the store's folder and how long a copy waits for the other copies' saves.
struct SettingsFolder {
    static constexpr const char* kFileName = "settings.json";
    static constexpr const char* kLockName = "settings.json.lock";
    static constexpr std::chrono::milliseconds kLockWait{1000};

    static std::string file(const std::string& folder) { return folder + "/" + kFileName; }
    static std::string lock(const std::string& folder) { return folder + "/" + kLockName; }
};

// What one copy of the game changed since its last save that reached the disk.
struct SettingsChanges {
    std::map<std::string, std::optional<SettingValue>> keys;  // the new value, or none when removed
    bool cleared = false;                                     // every key was removed first
};

struct SettingsSave {
    std::string folder;
    SettingsChanges changes;
    SettingMap values;     // everything the copy holds: written whole when the file on disk is unusable
    uint64_t upTo = 0;     // the copy's count of changes when the save was asked for
    uint64_t store = 0;    // which opening of the store asked for it
    // How long to wait for another copy's save; a save the caller waits for (quitting) waits longer.
    std::chrono::milliseconds lockWait = SettingsFolder::kLockWait;
};

struct SettingsSaveReport {
    uint64_t upTo = 0;
    uint64_t store = 0;
    bool written = false;  // the file on disk holds every change up to `upTo`
    bool lockBusy = false; // not written only because another copy held the lock too long
    std::vector<std::pair<LogLevel, std::string>> messages;
};

// Writes the save: a file on disk that cannot be read is kept aside first, and so is one whose
// entries the store cannot all read, before the write drops them.
SettingsSaveReport writeSettings(const SettingsSave& save);

}  // namespace engine
