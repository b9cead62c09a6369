/*
 * Defines which messages may pass in each direction, and converts between datagram text and
 * values. checkDatagram splits the bytes, finds the message's row in the table for its direction
 * and tests each field against the kind listed there; the first failure becomes the drop reason.
 * The parse functions serve both that check and later readers, so a field that passed will parse
 * again. The format functions write positions and rotations in the layout the parse functions
 * read, and the id functions make hex ids that fit the id limit.
 */
#include "network/wire_format.h"

#include "engine/core/split.h"
#include "engine/core/utf8.h"
#include "network/avatars.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <random>

namespace game {
namespace {

using F = WireField;

// What a host accepts. The number ending each row counts the fields after the name and must match
// the kinds listed, because checkDatagram compares it with the datagram and then checks that many
// kinds.
const std::vector<MessageRow> kToHost = {
    {"PING", {F::Text}, 1},
    {"JOIN_GAME", {F::PlayerId, F::Name, F::Avatar}, 3},
    {"POS_AND_ROT", {F::PlayerId, F::Position, F::Rotation}, 3},
    {"ANIMATION", {F::PlayerId, F::Animation}, 2},
    {"JUMP", {F::PlayerId}, 1},
    {"DAMAGE", {F::PlayerId}, 1},
    {"ENEMY_POS_AND_ROT", {F::EnemyId, F::Position, F::Rotation}, 3},
    {"ENEMY_ANIMATION", {F::EnemyId, F::Animation}, 2},
    {"ENEMY_DAMAGE", {F::EnemyId, F::Number}, 2},
    {"NETWORK_ENEMY_DAMAGE", {F::EnemyId}, 1},
    {"DELETE_NETWORK_ENEMY", {F::EnemyId}, 1},
    {"disconnect", {F::LeaverId, F::Flag}, 2},
};

// What a client accepts. The order of the kinds is the order on the wire, and handlers get the
// fields in that order after the name.
const std::vector<MessageRow> kToClient = {
    {"PONG", {F::Text}, 1},
    {"JOIN_SUCCESS", {F::PlayerId, F::Name, F::Avatar, F::SpawnPoint}, 4},
    {"SPAWN_PLAYER", {F::PlayerId, F::Name, F::Avatar, F::SpawnPoint}, 4},
    {"SPAWN_NETWORK_ENEMY", {F::EnemyId, F::Name, F::EnemyAvatar}, 3},
    {"UPDATE_POS_AND_ROT", {F::PlayerId, F::Position, F::Rotation}, 3},
    {"UPDATE_PLAYER_ANIMATOR", {F::PlayerId, F::Animation}, 2},
    {"UPDATE_JUMP", {F::PlayerId}, 1},
    {"UPDATE_PLAYER_DAMAGE", {F::PlayerId, F::Number}, 2},
    {"GAME_OVER", {F::PlayerId}, 1},
    {"UPDATE_ENEMY_POS_AND_ROT", {F::EnemyId, F::Position, F::Rotation}, 3},
    {"UPDATE_ENEMY_ANIMATION", {F::EnemyId, F::Animation}, 2},
    {"UPDATE_ENEMY_DAMAGE", {F::EnemyId, F::Number}, 2},
    {"UPDATE_NETWORK_ENEMY_DAMAGE", {F::EnemyId}, 1},
    {"UPDATE_DELETE_NETWORK_ENEMY", {F::EnemyId}, 1},
    {"USER_DISCONNECTED", {F::LeaverId, F::Flag}, 2},
};

// Both ends are included, and the length is in bytes, so a letter outside ASCII uses up more than
// one in UTF-8.
bool withinBytes(std::string_view text, size_t least, size_t most) {
    return text.size() >= least && text.size() <= most;
}

// Why the field does not read as its kind, or "".
std::string fieldProblem(WireField kind, std::string_view text) {
    // The texts spell out their limits, so they have to change together with kMaxIdBytes,
    // kMaxNameBytes and kAvatarCount.
    switch (kind) {
        case F::Text:
        case F::Animation:
            return "";
        case F::PlayerId:
            return withinBytes(text, 1, kMaxIdBytes) ? "" : "a player id takes 1 to 32 bytes";
        case F::EnemyId:
            return withinBytes(text, 1, kMaxIdBytes) ? "" : "an enemy id takes 1 to 32 bytes";
        // Unlike the other ids, this one may be empty.
        case F::LeaverId:
            return withinBytes(text, 0, kMaxIdBytes) ? "" : "a player id takes at most 32 bytes";
        case F::Name:
            return withinBytes(text, 0, kMaxNameBytes) ? "" : "a name takes at most 64 bytes";
        case F::Avatar: {
            auto n = parseInteger(text);
            return n && *n >= 0 && *n < kAvatarCount ? "" : "an avatar is 0 or 1";
        }
        case F::EnemyAvatar: {
            auto n = parseInteger(text);
            // Has no upper bound here, unlike the player's avatar, so code that uses it as an
            // index must check the range itself.
            return n && *n >= 0 ? "" : "an enemy avatar is a whole number from 0";
        }
        case F::SpawnPoint: {
            auto n = parseInteger(text);
            return n && (*n == 0 || *n == 1) ? "" : "a spawn point is 0 or 1";
        }
        case F::Position:
            return parsePosition(text) ? "" : "a position is three numbers joined by \";\"";
        case F::Rotation:
            return parseRotation(text) ? "" : "a rotation is four numbers joined by \";\"";
        case F::Number:
            return parseInteger(text) ? "" : "not a whole number";
        case F::Flag:
            return parseFlag(text) ? "" : "not true or false";
    }
    return "";
}

// Reads exactly N numbers joined by semicolons. For N = 3, "1;2" fails at the second part, where a
// separator is still due, and "1;2;3;4" fails at the third, where none may follow.
template <size_t N>
std::optional<std::array<float, N>> parseFloats(std::string_view text) {
    std::array<float, N> values{};
    size_t start = 0;
    for (size_t i = 0; i < N; ++i) {
        size_t end = text.find(';', start);
        bool last = i + 1 == N;
        if (last != (end == std::string_view::npos)) return std::nullopt;  // exactly N parts
        auto value = parseFloat(text.substr(start, last ? std::string_view::npos : end - start));
        if (!value) return std::nullopt;
        values[i] = *value;
        // After the last part end is npos and the sum wraps to 0, which does no harm because the
        // loop is over.
        start = end + 1;
    }
    return values;
}

}  // namespace

const std::vector<MessageRow>& messageTable(WireDirection direction) {
    return direction == WireDirection::ToHost ? kToHost : kToClient;
}

// The pointer leads into a constant table that lives as long as the program, so the caller may
// keep it. The match is exact, including case: "disconnect" is found, "DISCONNECT" is not.
const MessageRow* findMessage(WireDirection direction, std::string_view name) {
    for (const MessageRow& row : messageTable(direction))
        if (row.name == name) return &row;
    return nullptr;
}

std::vector<std::string_view> splitFields(std::string_view text) { return engine::splitAt(text, kFieldSeparator); }

// Fields go in unescaped, so a payload holding separators of its own, as UdpClient::send may pass,
// reads as several fields at the other end. The reserved size allows one separator per field:
// "PING" with "hi" takes 4 + 3 = 7 bytes.
std::string joinMessage(std::string_view name, std::initializer_list<std::string_view> fields) {
    size_t size = name.size();
    for (auto f : fields) size += f.size() + 1;
    std::string text;
    text.reserve(size);
    text.append(name);
    for (auto f : fields) {
        text.push_back(kFieldSeparator);
        text.append(f);
    }
    return text;
}

// The fields of the result are views into bytes, which must outlive them. The row may be set even
// when a later check fails, so the drop reason has to be looked at first.
CheckedMessage checkDatagram(WireDirection direction, std::string_view bytes) {
    CheckedMessage checked;
    if (bytes.empty()) {
        checked.dropReason = "empty datagram";
        return checked;
    }
    if (bytes.size() > kMaxDatagramBytes) {
        checked.dropReason = "longer than 512 bytes";
        return checked;
    }
    // Only the client direction is tested for UTF-8; towards the host other bytes get past this
    // step.
    if (direction == WireDirection::ToClient && !engine::utf8::isValid(bytes)) {
        checked.dropReason = "not valid UTF-8";
        return checked;
    }
    checked.fields = splitFields(bytes);
    checked.row = findMessage(direction, checked.fields[0]);
    if (!checked.row) {
        checked.dropReason = "unknown message";
        return checked;
    }
    // The name is the first field and is not counted: "JUMP:abc" splits into two parts and has a
    // count of 1, as its row asks.
    int count = static_cast<int>(checked.fields.size()) - 1;
    if (count != checked.row->fieldCount) {
        checked.dropReason = std::to_string(count) + " fields where the message has " +
                             std::to_string(checked.row->fieldCount);
        return checked;
    }
    for (int i = 0; i < count; ++i) {
        std::string problem = fieldProblem(checked.row->fields[i], checked.fields[i + 1]);
        if (!problem.empty()) {
            // Numbered from 1 after the name, so "field 1" is the one that follows it.
            checked.dropReason = "field " + std::to_string(i + 1) + ": " + problem;
            return checked;
        }
    }
    return checked;
}

// The whole text must be the number: "-5" reads as -5, while "12a", " 5", "+5", an empty text and
// a value outside int all give nothing.
std::optional<int> parseInteger(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// from_chars ignores the locale, so the decimal sign is a point on every phone. It also accepts
// "inf" and "nan", which the finite test turns away.
std::optional<float> parseFloat(std::string_view text) {
    float value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<engine::Vec3> parsePosition(std::string_view text) {
    auto v = parseFloats<3>(text);
    if (!v) return std::nullopt;
    return engine::Vec3{(*v)[0], (*v)[1], (*v)[2]};
}

std::optional<Quaternion> parseRotation(std::string_view text) {
    auto v = parseFloats<4>(text);
    if (!v) return std::nullopt;
    return Quaternion{(*v)[0], (*v)[1], (*v)[2], (*v)[3]};
}

std::optional<bool> parseFlag(std::string_view text) {
    // The word must be given in lower case, since only the text is lowered: "True" matches "true".
    // The cast is needed because tolower is undefined for negative char values.
    auto is = [&](std::string_view word) {
        if (text.size() != word.size()) return false;
        for (size_t i = 0; i < word.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(text[i])) != word[i]) return false;
        return true;
    };
    if (is("true")) return true;
    if (is("false")) return false;
    return std::nullopt;
}

std::string formatFloat(float value) {
    char buffer[32];
    // Writes at most 7 significant digits without trailing zeros: 1.5 becomes "1.5", and 12345678
    // becomes "1.234568e+07" before the exponent letter is changed. The longest result is far
    // below 32 characters.
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
    if (error != std::errc()) return "0";
    std::string text(buffer, end);
    // The peers' number form writes its exponent with a capital E: "-4.371139E-08".
    for (char& c : text)
        if (c == 'e') c = 'E';
    return text;
}

std::string formatPosition(engine::Vec3 p) {
    return formatFloat(p.x) + ";" + formatFloat(p.y) + ";" + formatFloat(p.z);
}

// The order x, y, z, w is the one parseRotation reads back; changing one side alone would turn
// objects wrongly.
std::string formatRotation(const Quaternion& q) {
    return formatFloat(q.x) + ";" + formatFloat(q.y) + ";" + formatFloat(q.z) + ";" + formatFloat(q.w);
}

// Gives 32 hex characters without dashes, just the 32 bytes an id may take.
std::string generateUuidHex() {
    std::random_device device;
    std::array<unsigned char, 16> bytes{};
    for (size_t i = 0; i < bytes.size(); i += 4) {
        uint32_t word = device();
        // Each draw fills four bytes, lowest first: 0x11223344 is stored as 44 33 22 11.
        for (size_t k = 0; k < 4; ++k) bytes[i + k] = static_cast<unsigned char>(word >> (8 * k));
    }
    // The masks keep the random low bits and fix the high ones: 0xAB becomes 0x4B here, and 0xFF
    // becomes 0xBF in the line below.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);  // the RFC 4122 variant
    static const char kHex[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char b : bytes) {
        hex.push_back(kHex[b >> 4]);
        hex.push_back(kHex[b & 0xF]);
    }
    return hex;
}

// The first 17 characters cover eight whole bytes and half of the ninth. The 13th is always 4 and
// the 17th one of 8, 9, a or b, which leaves 62 random bits.
std::string generatePlayerId() { return generateUuidHex().substr(0, 17); }

}  // namespace game
