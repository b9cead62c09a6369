#pragma once
// One stored setting: text, a whole number or a decimal number; and the typing rule that the
// command line and scripts use to turn a text into one of them.

#include <map>
#include <string>
#include <variant>

#include <nlohmann/json_fwd.hpp>

namespace engine {

using SettingValue = std::variant<std::string, int, float>;
using SettingMap = std::map<std::string, SettingValue>;

// A whole number that fits an int gives an int, a finite decimal number (with a point or an
// exponent) a float, anything else the text itself ("" stays the empty text).
SettingValue parseSettingText(const std::string& text);

// The value as it appears in the trace.
nlohmann::json settingToJson(const SettingValue& value);

}  // namespace engine
