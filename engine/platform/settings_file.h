#pragma once
// The settings store's file: one JSON object {"version":1,"values":{key: value}} where a text is a
// JSON string (or {"hex": ...} when it is not valid UTF-8), a whole number an integer and a decimal
// number a float.

#include "engine/platform/setting_value.h"

#include <string>
#include <vector>

namespace engine {

struct SettingsFileContents {
    SettingMap values;
    std::string damage;                // why the file as a whole cannot be used; "" when it can
    std::vector<std::string> dropped;  // keys whose entries were malformed and left out
};

class SettingsFile {
public:
    // The largest file the store reads, and so the largest it writes: it never writes a file
    // that it would take for damaged at the next start.
    static constexpr size_t kMaxBytes = 64u << 20;

    static SettingsFileContents parse(const std::string& text);
    static std::string serialize(const SettingMap& values);
    // Bounds for the size of serialize(): the file without entries, and what one entry adds
    // (never less than it really adds).
    static size_t emptyBytes();
    static size_t entryBytes(const std::string& key, const SettingValue& value);
    // A free name to keep a damaged file under: "<path>.damaged-YYYYMMDD-HHMMSS" (with a number
    // added when that exists).
    static std::string asideName(const std::string& path);
    // Renames a damaged file (or whatever is in its place) to asideName(path). Returns the new
    // path, or "" when it could not be moved (`error` says why).
    static std::string moveAside(const std::string& path, std::string& error);
};

}  // namespace engine
