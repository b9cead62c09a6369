/*
 * Carries one save to disk as a read, merge and replace, all while the folder's lock is held.
 * write() drives it: readBase() yields the map to build on, the pending changes are laid over it,
 * and the result replaces the file in one atomic write. Problems and notices are collected as
 * messages in the one report that run() hands out. readBase() has to run before the test for an
 * unchanged save, because it sets haveDisk_.
 */
#include "engine/platform/settings_save.h"

#include "engine/core/outside_text.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/file_lock.h"
#include "engine/platform/settings_file.h"

namespace engine {
namespace {

std::string keyList(const std::vector<std::string>& keys) {
    std::string list;
    for (const auto& key : keys) list += (list.empty() ? "" : ", ") + key;
    return outsideText(list);
}

class SaveRun {
public:
    explicit SaveRun(const SettingsSave& save) : save_(save), path_(SettingsFolder::file(save.folder)) {
        report_.upTo = save.upTo;
        report_.store = save.store;
    }

    SettingsSaveReport run() {
        report_.written = write();
        return std::move(report_);
    }

private:
    bool write() {
        if (std::string error = DataFolder::ensure(save_.folder); !error.empty()) return fail(error);
        // Held until write() returns, so no other copy that takes this lock can save between the
        // read and the replace and lose its values.
        FileLock lock(SettingsFolder::lock(save_.folder), save_.lockWait);
        if (!lock.held()) {
            if (!lock.busy()) return fail(lock.error());
            report_.lockBusy = true;
            say(LogLevel::Warning, "settings not saved yet: " + lock.error() + "; they are saved at the next save");
            return false;
        }
        std::optional<SettingMap> base = readBase();
        if (!base) return false;
        // With no changes, a usable file is left untouched and counts as written. When the disk
        // has no usable file, the save goes on if this copy holds values, so the file is created
        // again from them.
        if (unchanged() && (haveDisk_ || save_.values.empty())) return true;

        // A clear also discards what other copies stored: disk {a:1, b:2} with cleared set and a=3
        // pending gives {a:3}; without cleared it gives {a:3, b:2}.
        SettingMap merged = save_.changes.cleared ? SettingMap{} : std::move(*base);
        for (const auto& [key, value] : save_.changes.keys) {
            if (value) merged[key] = *value;
            else merged.erase(key);
        }
        std::string text = SettingsFile::serialize(merged);
        if (text.size() > SettingsFile::kMaxBytes)
            return fail("the file would be " + std::to_string(text.size()) + " bytes, over its limit of " +
                        std::to_string(SettingsFile::kMaxBytes));
        if (std::string error = DataFolder::writeAtomically(path_, text); !error.empty()) return fail(error);
        return true;
    }

    bool unchanged() const { return save_.changes.keys.empty() && !save_.changes.cleared; }

    // The values to write the changes over: the file on disk, or this copy's own when the disk
    // has none that can be used. Nothing when the save must not go on.
    std::optional<SettingMap> readBase() {
        std::string text, error;
        // A failed read with an empty error leaves nothing to move aside, so save_.values becomes
        // the base; with an error the file counts as unusable, just like one whose parse reports
        // damage.
        if (DataFolder::read(path_, text, error, SettingsFile::kMaxBytes)) {
            SettingsFileContents disk = SettingsFile::parse(text);
            error = disk.damage;
            if (error.empty()) {
                haveDisk_ = true;
                // An unchanged save will not rewrite the file, so its unreadable entries stay
                // where they are and need no copy.
                if (!disk.dropped.empty() && !unchanged() && !keepCopy(text, disk.dropped)) return std::nullopt;
                return std::move(disk.values);
            }
        }
        if (!error.empty()) {
            std::string moveError;
            std::string aside = SettingsFile::moveAside(path_, moveError);
            // If the file cannot be moved the save stops, since going on would overwrite the only
            // copy.
            if (aside.empty()) {
                fail(path_ + " is unusable (" + error + ") and " + moveError);
                return std::nullopt;
            }
            say(LogLevel::Warning, "settings file " + path_ + " was unusable (" + error + "); kept as " + aside);
        }
        return save_.values;
    }

    // The write is about to drop entries the store cannot read: the file as it is goes aside.
    bool keepCopy(const std::string& text, const std::vector<std::string>& dropped) {
        std::string aside = SettingsFile::asideName(path_);
        if (std::string error = DataFolder::writeAtomically(aside, text); !error.empty())
            return fail(path_ + " holds entries the store cannot read (" + keyList(dropped) +
                        ") and no copy of it could be kept: " + error);
        say(LogLevel::Warning, "settings: " + path_ + " held entries the store cannot read (" + keyList(dropped) +
                                   "); the file as it was is kept as " + aside);
        return true;
    }

    void say(LogLevel level, std::string message) { report_.messages.emplace_back(level, std::move(message)); }
    bool fail(const std::string& why) {
        say(LogLevel::Error, "settings not saved: " + why);
        return false;
    }

    const SettingsSave& save_;
    const std::string path_;
    SettingsSaveReport report_;
    bool haveDisk_ = false;
};

}  // namespace

SettingsSaveReport writeSettings(const SettingsSave& save) { return SaveRun(save).run(); }

}  // namespace engine
