#include "engine/platform/settings.h"

#include "engine/core/log.h"
#include "engine/core/outside_text.h"
#include "engine/core/trace.h"
#include "engine/core/utf8.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/file_lock.h"
#include "engine/platform/hook_slot.h"
#include "engine/platform/settings_file.h"
#include "engine/platform/settings_writer.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace engine {
namespace {

struct Store {
    SettingMap values;
    size_t fileBytes = SettingsFile::emptyBytes();  // at least what `values` take in the file
    std::string folder;
    // Set when a damaged file could not be moved aside: saving would overwrite what is kept there.
    std::string saveBlocked;
    // What changed since the last save that reached the disk: each key with the number of its
    // latest change, and the number of a clear.
    std::map<std::string, uint64_t> changed;
    uint64_t clearedAt = 0;
    uint64_t changeCount = 0;
    uint64_t opening = 0;  // which opening of the store this is; reports of earlier ones are only logged
    bool lastSaveWritten = true;
    bool lastSaveLockBusy = false;  // ...because another copy held the lock past the wait
    HookSlot loadHook;
    HookSlot frameHook;
};

Store& store() {
    static Store s;
    return s;
}

void keepSavingOnLoads() {
    store().loadHook.ensureLoadHook([](Scene&) { Settings::save(); });
}

void markChanged(const std::string& key) { store().changed[key] = ++store().changeCount; }

// Logs what the writer reported and forgets the changes that reached the disk.
void takeReports() {
    Store& s = store();
    for (SettingsSaveReport& report : SettingsWriter::takeReports()) {
        for (auto& [level, message] : report.messages) Log::write(level, message);
        if (report.store != s.opening) continue;
        s.lastSaveWritten = report.written;
        s.lastSaveLockBusy = report.lockBusy;
        if (!report.written) continue;
        std::erase_if(s.changed, [&](const auto& entry) { return entry.second <= report.upTo; });
        if (s.clearedAt <= report.upTo) s.clearedAt = 0;
    }
}

// Before the store is opened again or forgotten: the saves of this opening finish first.
void finishSaves() {
    if (!SettingsWriter::waitUntilIdle(Settings::kFlushWait))
        Log::error("settings: a save was still being written after " + std::to_string(Settings::kFlushWait.count()) +
                   " s; going on without it");
    takeReports();
}

template <class T>
T read(const std::string& key, const T& defaultValue) {
    auto& values = store().values;
    auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    return defaultValue;
}

size_t bytesOf(const std::string& key) {
    auto it = store().values.find(key);
    return it == store().values.end() ? 0 : SettingsFile::entryBytes(key, it->second);
}

void write(const std::string& key, SettingValue value) {
    if (!utf8::isValid(key)) {
        Log::error("settings: a key that is not valid UTF-8 was not stored");
        return;
    }
    Store& s = store();
    size_t fileBytes = s.fileBytes - bytesOf(key) + SettingsFile::entryBytes(key, value);
    if (fileBytes > SettingsFile::kMaxBytes) {
        Log::error("settings: \"" + outsideText(key) + "\" was not set: the settings file would pass its limit of " +
                   std::to_string(SettingsFile::kMaxBytes) + " bytes; it keeps its last value");
        return;
    }
    if (Trace::enabled()) Trace::event("setting", {{"key", key}, {"value", settingToJson(value)}});
    s.values[key] = std::move(value);
    s.fileBytes = fileBytes;
    markChanged(key);
    keepSavingOnLoads();
}

// Reads the file of a freshly opened store: a damaged file, or anything but a file in its
// place, is moved aside and the store starts empty.
void load(const std::string& path) {
    Store& s = store();
    std::string text, error;
    bool readOk = DataFolder::read(path, text, error, SettingsFile::kMaxBytes);
    if (!readOk && error.empty()) return;  // no file yet: a first start

    std::string damage = error;
    SettingsFileContents contents;
    if (readOk) {
        contents = SettingsFile::parse(text);
        damage = contents.damage;
    }
    if (damage.empty()) {
        s.values = std::move(contents.values);
        for (const auto& [key, value] : s.values) s.fileBytes += SettingsFile::entryBytes(key, value);
        if (!contents.dropped.empty()) {
            std::string keys;
            for (auto& k : contents.dropped) keys += (keys.empty() ? "" : ", ") + k;
            Log::warning("settings: malformed entries left out: " + outsideText(keys) +
                         "; the file as it is now is kept aside before a save drops them");
        }
        return;
    }

    std::string moveError;
    std::string aside = SettingsFile::moveAside(path, moveError);
    if (aside.empty()) {
        s.saveBlocked = path + " is damaged and could not be moved aside";
        Log::error("settings file " + path + " is unusable (" + damage + ") and " + moveError +
                   "; starting with defaults and not saving over it");
    } else {
        Log::warning("settings file " + path + " was unusable (" + damage + "); kept as " + aside +
                     "; starting with defaults");
    }
}

}  // namespace

std::string Settings::getString(const std::string& key, const std::string& defaultValue) {
    return read<std::string>(key, defaultValue);
}
int Settings::getInt(const std::string& key, int defaultValue) { return read<int>(key, defaultValue); }
float Settings::getFloat(const std::string& key, float defaultValue) { return read<float>(key, defaultValue); }

void Settings::setString(const std::string& key, const std::string& value) { write(key, value); }
void Settings::setInt(const std::string& key, int value) { write(key, value); }
void Settings::setFloat(const std::string& key, float value) {
    // JSON has no NaN or infinity; storing one would lose the key at the next start.
    if (!std::isfinite(value)) {
        Log::error("settings: \"" + outsideText(key) + "\" was not set to a number that is not finite");
        return;
    }
    write(key, value);
}
void Settings::setTyped(const std::string& key, const std::string& text) { write(key, parseSettingText(text)); }

bool Settings::has(const std::string& key) { return store().values.count(key) > 0; }

void Settings::remove(const std::string& key) {
    if (Trace::enabled()) Trace::event("setting", {{"key", key}, {"value", nullptr}});
    Store& s = store();
    s.fileBytes -= bytesOf(key);
    s.values.erase(key);
    markChanged(key);  // also gone from the file, whoever wrote it there
}

void Settings::clear() {
    if (Trace::enabled()) Trace::event("setting-clear");
    Store& s = store();
    s.values.clear();
    s.fileBytes = SettingsFile::emptyBytes();
    s.changed.clear();
    s.clearedAt = ++s.changeCount;
}

bool Settings::save() { return queueSave(SettingsFolder::kLockWait); }

bool Settings::queueSave(std::chrono::milliseconds lockWait) {
    if (Trace::enabled()) Trace::event("save");
    Store& s = store();
    takeReports();
    if (s.folder.empty()) return true;
    if (!s.saveBlocked.empty()) {
        Log::error("settings not saved: " + s.saveBlocked);
        return false;
    }
    SettingsSave job;
    job.folder = s.folder;
    job.values = s.values;
    job.upTo = s.changeCount;
    job.store = s.opening;
    job.lockWait = lockWait;
    job.changes.cleared = s.clearedAt != 0;
    for (const auto& [key, number] : s.changed) {
        auto it = s.values.find(key);
        job.changes.keys[key] = it == s.values.end() ? std::nullopt : std::optional<SettingValue>(it->second);
    }
    SettingsWriter::queue(std::move(job));
    s.frameHook.ensureFrameHook([] { takeReports(); });
    return true;
}

bool Settings::flush() {
    bool idle = SettingsWriter::waitUntilIdle(kFlushWait);
    takeReports();
    // The caller waits for the disk (quitting): a save that gave up on another copy's lock is
    // tried once more, waiting as long as a flush may.
    if (idle && !store().lastSaveWritten && store().lastSaveLockBusy && !store().changed.empty()) {
        queueSave(std::chrono::duration_cast<std::chrono::milliseconds>(kFlushWait));
        idle = SettingsWriter::waitUntilIdle(2 * kFlushWait);
        takeReports();
    }
    if (!idle)
        Log::error("settings: the last save was still being written after " + std::to_string(kFlushWait.count()) +
                   " s; it goes on without being waited for");
    return idle && store().lastSaveWritten;
}

std::string Settings::open(const std::string& folder) {
    reset();
    Store& s = store();
    s.folder = folder.empty() ? DataFolder::defaultPath() : folder;
    keepSavingOnLoads();
    if (s.folder.empty()) {
        Log::warning("settings: no data folder is known (neither XDG_DATA_HOME nor HOME); "
                     "settings are kept for this run only");
        return {};
    }
    if (std::string problem = DataFolder::ensure(s.folder); !problem.empty()) {
        s.saveBlocked = problem;
        return problem;
    }
    // Taking the lock makes a file in the folder: it shows the folder is usable. While it is
    // held no other copy is writing, so temporary files found now were left by a killed one.
    FileLock lock(SettingsFolder::lock(s.folder), SettingsFolder::kLockWait);
    if (!lock.held() && !lock.busy()) {
        // The player's settings are still read, but nothing is written over them.
        s.saveBlocked = s.folder + " cannot be used: " + lock.error();
        load(SettingsFolder::file(s.folder));
        return lock.error();
    }
    if (lock.held())
        for (const std::string& stale : DataFolder::removeTemporaries(SettingsFolder::file(s.folder)))
            Log::info("settings: removed " + stale + ", left by a save that was cut off");
    load(SettingsFolder::file(s.folder));
    return {};
}

void Settings::reset() {
    finishSaves();
    Store& s = store();
    s.values.clear();
    s.fileBytes = SettingsFile::emptyBytes();
    s.folder.clear();
    s.saveBlocked.clear();
    s.changed.clear();
    s.clearedAt = 0;
    s.lastSaveWritten = true;
    s.lastSaveLockBusy = false;
    ++s.opening;
}

const std::string& Settings::folder() { return store().folder; }

}  // namespace engine
