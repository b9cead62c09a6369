#pragma once
// The persistent settings store: typed texts, whole numbers and decimal numbers by key, kept in
// one JSON file in the user's data folder. Every write is traced; the store is saved on save(),
// on every scene load and when the run ends. A store that was never opened lives in memory only.
//
// Reading a key stored with another type gives the default. Trace: {"ev":"setting","key","value"}
// per write (value null for remove), {"ev":"setting-clear"} for clear, {"ev":"save"} per save.

#include "engine/platform/setting_value.h"

#include <string>

namespace engine {

class Settings {
public:
    static constexpr const char* kFileName = "settings.json";

    static std::string getString(const std::string& key, const std::string& defaultValue = "");
    static int getInt(const std::string& key, int defaultValue = 0);
    static float getFloat(const std::string& key, float defaultValue = 0.0f);
    static void setString(const std::string& key, const std::string& value);
    static void setInt(const std::string& key, int value);
    static void setFloat(const std::string& key, float value);
    // Stores `text` typed as the command line and scripts do (see parseSettingText).
    static void setTyped(const std::string& key, const std::string& text);
    static bool has(const std::string& key);
    static void remove(const std::string& key);
    static void clear();  // deletes every key

    // Writes the file atomically. Returns false (and logs an error) when it could not be
    // written; the file on disk is then the one of the last successful save.
    static bool save();

    // Loads the store from `folder` ("" = the user's data folder). A damaged file is moved
    // aside and the store starts empty. Replaces whatever the store held.
    static void open(const std::string& folder = "");
    // Forgets the store and its folder: back to an empty store in memory (tests).
    static void reset();
    // The folder of the opened store; "" when it lives in memory only.
    static const std::string& folder();
};

}  // namespace engine
