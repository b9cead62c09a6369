/*
 * Converts between the settings map and the JSON text of the settings file, estimates how many
 * bytes an entry takes there, and renames an unusable file out of the way. Parsing separates two
 * kinds of trouble: a wrong overall form marks the file as damaged and yields no values, while a
 * bad entry is dropped by itself and named in the result. Text that is not valid UTF-8 is written
 * as a small object holding hex digits, which parsing turns back into bytes.
 */
#include "engine/platform/settings_file.h"

#include "engine/core/utf8.h"
#include "engine/platform/hex.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstring>
#include <ctime>
#include <sys/stat.h>

namespace engine {
namespace {

constexpr int kVersion = 1;

// A JSON string's length as written: quotes, then 2 bytes for an escaped quote or backslash
// and at most 6 for a control character.
size_t quotedBytes(std::string_view text) {
    size_t bytes = 2;
    for (char c : text) {
        auto u = static_cast<unsigned char>(c);
        // The text a"b counts 2 for the outer quotes, 1 + 2 + 1 for its characters, 6 in all.
        // Bytes of a multi-byte UTF-8 character count 1 each, as they are written unescaped.
        bytes += (c == '"' || c == '\\') ? 2 : u < 0x20 ? 6 : 1;
    }
    return bytes;
}

// Returns false for a value the store cannot hold, such as null, a boolean, an array or a number
// out of range; the caller then drops the key.
bool readEntry(const nlohmann::json& j, SettingValue& out) {
    if (j.is_string()) {
        out = j.get<std::string>();
        return true;
    }
    if (j.is_number_integer()) {
        // Both signed and unsigned integers land here; range-check before narrowing.
        if (j.is_number_unsigned()) {
            auto u = j.get<uint64_t>();
            // The comparison is made in 64 bits, before the cast: 3000000000 is refused instead of
            // turning into a different int.
            if (u > static_cast<uint64_t>(INT_MAX)) return false;
            out = static_cast<int>(u);
            return true;
        }
        auto v = j.get<int64_t>();
        if (v < INT_MIN || v > INT_MAX) return false;
        out = static_cast<int>(v);
        return true;
    }
    if (j.is_number_float()) {
        double d = j.get<double>();
        // The range is tested on the double, because converting one that a float cannot represent
        // is undefined behaviour.
        if (!std::isfinite(d) || std::fabs(d) > 3.4028234663852886e38) return false;
        out = static_cast<float>(d);
        return true;
    }
    // Only an object with "hex" as its single key counts as encoded bytes; an extra key makes the
    // entry malformed.
    if (j.is_object() && j.size() == 1 && j.contains("hex") && j["hex"].is_string()) {
        std::string bytes;
        if (!fromHex(j["hex"].get<std::string>(), bytes)) return false;
        out = std::move(bytes);
        return true;
    }
    return false;
}

}  // namespace

SettingsFileContents SettingsFile::parse(const std::string& text) {
    SettingsFileContents result;
    // With exceptions switched off by the last argument, bad input comes back as a discarded
    // value, which has to be tested before anything else is read.
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        result.damage = "not valid JSON";
        return result;
    }
    if (!root.is_object() || !root.contains("values") || !root["values"].is_object()) {
        result.damage = "no \"values\" object";
        return result;
    }
    if (!root.contains("version") || root["version"] != kVersion) {
        result.damage = "unknown format version";
        return result;
    }
    for (auto& [key, entry] : root["values"].items()) {
        SettingValue value;
        if (readEntry(entry, value)) result.values[key] = std::move(value);
        else result.dropped.push_back(key);
    }
    return result;
}

std::string SettingsFile::serialize(const SettingMap& values) {
    nlohmann::json out = nlohmann::json::object();
    for (auto& [key, value] : values) {
        // JSON text has to be UTF-8, so other bytes take the hex form and survive the round trip
        // unchanged.
        if (auto* text = std::get_if<std::string>(&value); text && !utf8::isValid(*text))
            out[key] = {{"hex", toHex(*text)}};
        else
            out[key] = settingToJson(value);
    }
    nlohmann::json root = {{"version", kVersion}, {"values", std::move(out)}};
    // The replace handler substitutes invalid UTF-8, where the default handler would throw out of
    // dump().
    return root.dump(1, '\t', false, nlohmann::json::error_handler_t::replace) + "\n";
}

size_t SettingsFile::emptyBytes() { return serialize({}).size(); }

// An estimate on the high side, for keeping a running total without serializing. The store
// subtracts an entry's old figure before adding the new one, so the same key and value must always
// give the same result.
size_t SettingsFile::entryBytes(const std::string& key, const SettingValue& value) {
    // Indentation, ": " and ",\n" around every entry; a number takes at most 24 bytes.
    constexpr size_t kAround = 8, kNumber = 24, kHexForm = 32;
    // For the key "a" and the number 5 this is 8 + 3 + 24 = 35 bytes, though the written line
    // takes 10.
    size_t bytes = kAround + quotedBytes(key);
    if (const auto* text = std::get_if<std::string>(&value))
        bytes += utf8::isValid(*text) ? quotedBytes(*text) : 2 * text->size() + kHexForm;
    else
        bytes += kNumber;
    return bytes;
}

std::string SettingsFile::asideName(const std::string& path) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::string base = path + ".damaged-" + stamp;
    std::string target = base;
    struct stat st {};
    // rename() would replace an existing file, so a free name is sought: a second file in the same
    // second gets "-2", the next "-3". lstat also sees a dangling symbolic link as a taken name.
    for (int n = 2; ::lstat(target.c_str(), &st) == 0; ++n) target = base + "-" + std::to_string(n);
    return target;
}

std::string SettingsFile::moveAside(const std::string& path, std::string& error) {
    std::string target = asideName(path);
    // The new name extends the old path, so the file stays in its folder and nothing is copied.
    if (std::rename(path.c_str(), target.c_str()) != 0) {
        error = std::string("cannot move it aside: ") + std::strerror(errno);
        return {};
    }
    return target;
}

}  // namespace engine
