#pragma once
// The persistent settings store: typed texts, whole numbers and decimal numbers by key, kept in
// one JSON file in the user's data folder. Every write is traced; the store is saved on save(),
// on every scene load and when the run ends. A store that was never opened lives in memory only.
//
// Saves are written in the background (settings_writer.h), in order, and are safe for several
// copies of the game sharing one folder: each writes only the keys it changed, over the file as
// it is on disk then (settings_save.h). The file never grows past SettingsFile::kMaxBytes, the
// size the store can read back.
//
// Reading a key stored with another type gives the default. Trace: {"ev":"setting","key","value"}
// per write (value null for remove), {"ev":"setting-clear"} for clear, {"ev":"save"} per save.

#include "engine/platform/setting_value.h"
#include "engine/platform/settings_save.h"

#include <chrono>
#include <string>

namespace engine {

class Settings {
public:
    static constexpr const char* kFileName = SettingsFolder::kFileName;
    // How long the end of a run waits for the last save to reach the disk.
    static constexpr std::chrono::seconds kFlushWait{10};

    static std::string getString(const std::string& key, const std::string& defaultValue = "");
    static int getInt(const std::string& key, int defaultValue = 0);
    static float getFloat(const std::string& key, float defaultValue = 0.0f);
    // A write that would make the file larger than it may be is refused (logged); the key keeps
    // its last value.
    static void setString(const std::string& key, const std::string& value);
    static void setInt(const std::string& key, int value);
    static void setFloat(const std::string& key, float value);
    // Stores `text` typed as the command line and scripts do (see parseSettingText).
    static void setTyped(const std::string& key, const std::string& text);
    static bool has(const std::string& key);
    static void remove(const std::string& key);
    static void clear();  // deletes every key

    // Hands the store as it is now to the background writer and returns at once. False (and an
    // error logged) when the store may not be saved at all; a write that fails later is logged
    // when its report comes back (next frame, or flush()), and its changes go with the next save.
    static bool save();
    // Waits, at most kFlushWait, until every save asked for so far has been written, and logs
    // their reports. A last save that gave up waiting for another copy's lock is tried once more,
    // waiting up to kFlushWait for it. True when the last of them reached the disk.
    static bool flush();

    // Loads the store from `folder` ("" = the user's data folder), after the saves still being
    // written. A damaged file, or anything but a file in its place, is moved aside and the store
    // starts empty. Replaces whatever the store held. Returns "" or why the folder cannot be
    // made or used; what it holds is still read then, but never saved over.
    static std::string open(const std::string& folder = "");
    // Forgets the store and its folder, after the saves still being written: back to an empty
    // store in memory (tests).
    static void reset();
    // The folder of the opened store; "" when it lives in memory only.
    static const std::string& folder();

private:
    static bool queueSave(std::chrono::milliseconds lockWait);
};

}  // namespace engine
