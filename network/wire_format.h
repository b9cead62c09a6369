#pragma once
// The local network's datagrams: one message per datagram, its name and payload fields joined
// by ":" with nothing escaped. One table per direction gives each message's fields; both the
// host and the clients check every datagram against it before anything acts on it.
//
// Numbers travel as text: integers in decimal over the whole field; floats in the general form
// with at most 7 significant digits and "." as the decimal mark whatever the locale (exponent
// form "E-08" written and read); a position is three floats joined by ";", a rotation four.

#include "engine/core/math.h"

#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

inline constexpr size_t kMaxDatagramBytes = 512;
inline constexpr size_t kMaxIdBytes = 32;    // a player or enemy id
inline constexpr size_t kMaxNameBytes = 64;  // a player or enemy name
inline constexpr char kFieldSeparator = ':';

// A rotation quaternion as the wire carries it.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;
    bool operator==(const Quaternion&) const = default;
};

enum class WireField {
    Text,         // any text (the ping and pong payloads)
    PlayerId,     // 1 to 32 bytes
    EnemyId,      // 1 to 32 bytes
    LeaverId,     // 0 to 32 bytes: the "disconnect" sender's own text
    Name,         // 0 to 64 bytes
    Avatar,       // a hero's avatar index
    EnemyAvatar,  // an enemy proxy's template index, 0 or more
    SpawnPoint,   // "0" or "1"
    Position,     // three floats
    Rotation,     // four floats
    Number,       // a whole number (health, energy)
    Animation,    // an animation name, may be empty
    Flag,         // "true" or "false"
};

struct MessageRow {
    std::string_view name;
    std::array<WireField, 4> fields{};
    int fieldCount = 0;  // payload fields after the name
};

enum class WireDirection { ToHost, ToClient };

// The message's row in the table of its direction, or nullptr.
const MessageRow* findMessage(WireDirection direction, std::string_view name);
const std::vector<MessageRow>& messageTable(WireDirection direction);

// Every field, the name first; split at every ":", empty fields included.
std::vector<std::string_view> splitFields(std::string_view text);
std::string joinMessage(std::string_view name, std::initializer_list<std::string_view> fields);

// A datagram checked against its direction's table.
struct CheckedMessage {
    std::vector<std::string_view> fields;  // views into the checked bytes; fields[0] is the name
    const MessageRow* row = nullptr;
    std::string dropReason;  // "" when the message may be handled
    bool ok() const { return dropReason.empty(); }
};
// Clients also refuse text that is not valid UTF-8; the host passes bytes on as they came.
CheckedMessage checkDatagram(WireDirection direction, std::string_view bytes);

std::optional<int> parseInteger(std::string_view text);
std::optional<float> parseFloat(std::string_view text);  // finite only
std::optional<engine::Vec3> parsePosition(std::string_view text);
std::optional<Quaternion> parseRotation(std::string_view text);
std::optional<bool> parseFlag(std::string_view text);

std::string formatFloat(float value);
std::string formatPosition(engine::Vec3 position);
std::string formatRotation(const Quaternion& rotation);

// A new player id: the first 17 lower-case hex digits of a random UUID (std::random_device,
// never the game's seeded numbers, which two headless runs share).
std::string generatePlayerId();
// All 32 digits.
std::string generateUuidHex();

}  // namespace game
