/*
 * Turns a text into an int, a float or itself, and a stored value into JSON. The shape of the text
 * is checked by hand first and picks the type; from_chars then does the conversion, and a number
 * that does not fit its type falls back to the text.
 */
#include "engine/platform/setting_value.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>

namespace engine {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// [+-]digits
bool looksWhole(std::string_view s) {
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) s.remove_prefix(1);
    if (s.empty()) return false;
    for (char c : s)
        if (!isDigit(c)) return false;
    return true;
}

// [+-](digits[.digits*] | .digits)([eE][+-]digits), with a point or an exponent.
bool looksDecimal(std::string_view s) {
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t intDigits = 0, fracDigits = 0;
    while (i < s.size() && isDigit(s[i])) ++i, ++intDigits;
    bool point = i < s.size() && s[i] == '.';
    if (point) {
        ++i;
        while (i < s.size() && isDigit(s[i])) ++i, ++fracDigits;
    }
    // A lone "." or "+." has no digit on either side of the point and is not a number.
    if (intDigits + fracDigits == 0) return false;
    bool exponent = i < s.size() && (s[i] == 'e' || s[i] == 'E');
    if (exponent) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        size_t expDigits = 0;
        while (i < s.size() && isDigit(s[i])) ++i, ++expDigits;
        if (expDigits == 0) return false;
    }
    // The whole text must be used up, so "1.5x" fails. "12" fails too, having neither point nor
    // exponent, while "1e3" passes.
    return i == s.size() && (point || exponent);
}

// from_chars accepts a leading minus but no plus. The plus is cut only after the shape check, so
// "+-5" has already been turned down.
std::string_view withoutPlus(std::string_view s) {
    if (!s.empty() && s[0] == '+') s.remove_prefix(1);
    return s;
}

}  // namespace

SettingValue parseSettingText(const std::string& text) {
    if (looksWhole(text)) {
        std::string_view s = withoutPlus(text);
        int value = 0;
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
        // "+007" gives 7; "2147483648" is one past the largest 32-bit int, so it is reported out
        // of range.
        if (ec == std::errc() && end == s.data() + s.size()) return value;
        return text;  // too large for an int: kept whole as text rather than rounded
    }
    if (looksDecimal(text)) {
        std::string_view s = withoutPlus(text);
        float value = 0;
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
        // "1e99" has a decimal shape but is out of range for a float, so it stays text.
        if (ec == std::errc() && end == s.data() + s.size() && std::isfinite(value)) return value;
    }
    return text;
}

nlohmann::json settingToJson(const SettingValue& value) {
    return std::visit([](const auto& v) { return nlohmann::json(v); }, value);
}

}  // namespace engine
