#include "engine/platform/settings.h"

#include "engine/core/log.h"
#include "engine/core/trace.h"
#include "engine/core/utf8.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/hook_slot.h"
#include "engine/platform/settings_file.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace engine {
namespace {

struct Store {
    SettingMap values;
    std::string folder;
    // Set when a damaged file could not be moved aside: saving would overwrite what is kept there.
    std::string saveBlocked;
    HookSlot loadHook;
};

Store& store() {
    static Store s;
    return s;
}

std::string filePath() { return store().folder + "/" + Settings::kFileName; }

void keepSavingOnLoads() {
    store().loadHook.ensureLoadHook([](Scene&) { Settings::save(); });
}

template <class T>
T read(const std::string& key, const T& defaultValue) {
    auto& values = store().values;
    auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    return defaultValue;
}

void write(const std::string& key, SettingValue value) {
    if (!utf8::isValid(key)) {
        Log::error("settings: a key that is not valid UTF-8 was not stored");
        return;
    }
    if (Trace::enabled()) Trace::event("setting", {{"key", key}, {"value", settingToJson(value)}});
    store().values[key] = std::move(value);
    keepSavingOnLoads();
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
        Log::error("settings: \"" + key + "\" was not set to a number that is not finite");
        return;
    }
    write(key, value);
}
void Settings::setTyped(const std::string& key, const std::string& text) { write(key, parseSettingText(text)); }

bool Settings::has(const std::string& key) { return store().values.count(key) > 0; }

void Settings::remove(const std::string& key) {
    if (Trace::enabled()) Trace::event("setting", {{"key", key}, {"value", nullptr}});
    store().values.erase(key);
}

void Settings::clear() {
    if (Trace::enabled()) Trace::event("setting-clear");
    store().values.clear();
}

bool Settings::save() {
    if (Trace::enabled()) Trace::event("save");
    Store& s = store();
    if (s.folder.empty()) return true;
    if (!s.saveBlocked.empty()) {
        Log::error("settings not saved: " + s.saveBlocked);
        return false;
    }
    std::string error = DataFolder::ensure(s.folder);
    if (error.empty()) error = DataFolder::writeAtomically(filePath(), SettingsFile::serialize(s.values));
    if (!error.empty()) {
        Log::error("settings not saved: " + error);
        return false;
    }
    return true;
}

void Settings::open(const std::string& folder) {
    Store& s = store();
    s.values.clear();
    s.saveBlocked.clear();
    s.folder = folder.empty() ? DataFolder::defaultPath() : folder;
    keepSavingOnLoads();
    if (s.folder.empty()) {
        Log::warning("settings: no data folder is known (neither XDG_DATA_HOME nor HOME); "
                     "settings are kept for this run only");
        return;
    }

    const std::string path = filePath();
    std::string text, error;
    bool readOk = DataFolder::read(path, text, error);
    if (!readOk && error.empty()) return;  // no file yet: a first start

    std::string damage = error;
    SettingsFileContents contents;
    if (readOk) {
        contents = SettingsFile::parse(text);
        damage = contents.damage;
    }
    if (damage.empty()) {
        s.values = std::move(contents.values);
        if (!contents.dropped.empty()) {
            std::string keys;
            for (auto& k : contents.dropped) keys += (keys.empty() ? "" : ", ") + k;
            Log::warning("settings: malformed entries left out: " + keys);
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

void Settings::reset() {
    Store& s = store();
    s.values.clear();
    s.folder.clear();
    s.saveBlocked.clear();
}

const std::string& Settings::folder() { return store().folder; }

}  // namespace engine
