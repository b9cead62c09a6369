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
    static SettingsFileContents parse(const std::string& text);
    static std::string serialize(const SettingMap& values);
    // Renames a damaged file to "<path>.damaged-YYYYMMDD-HHMMSS" (with a number added when that
    // exists). Returns the new path, or "" when it could not be moved (`error` says why).
    static std::string moveAside(const std::string& path, std::string& error);
};

}  // namespace engine
