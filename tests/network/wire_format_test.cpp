/*
 * Pins down the text format of the datagrams and the checks each one passes before use. A message
 * is a name and its fields joined by ":", and positions and rotations are numbers joined by ";".
 * checkDatagram judges a whole datagram by the table of its direction, and the other tests cover
 * the parts it is made of: splitting, joining, number text and player ids. Number text must come
 * out the same on every phone, whatever its locale.
 */
#include "network/wire_format.h"

#include <gtest/gtest.h>

#include <locale>
#include <set>

namespace {

using game::WireDirection;

std::string repeat(char c, size_t n) { return std::string(n, c); }

// A name can be known in one direction and unknown in the other: JOIN_GAME is accepted towards the
// host and refused towards a client.
TEST(WireFormat, EachDatagramIsCheckedAgainstItsDirectionsTable) {
    const std::string persian = "\xD8\xB9\xD9\x84\xDB\x8C";  // three letters, six bytes
    struct Case {
        WireDirection direction;
        std::string bytes;
        std::string dropMentions;  // "" : accepted
    };
    const WireDirection toHost = WireDirection::ToHost, toClient = WireDirection::ToClient;
    // Limits are tried on both sides: ids of 32 and 33 bytes, names of 64 and 65, whole datagrams
    // of 512 and 513. In the 512 case "ANIMATION:a:" takes 12 bytes and the text 500. 1e40 is
    // refused because a float ends near 3.4e38. Broken UTF-8 passes towards the host but is
    // refused towards a client.
    const std::vector<Case> cases = {
        {toHost, "PING:ping!!!!", ""},
        {toHost, "JOIN_GAME:0123456789abcdef0:Sara:1", ""},
        {toHost, "JOIN_GAME:0123456789abcdef0::0", ""},  // an empty name
        {toHost, "JOIN_GAME:0123456789abcdef0:" + persian + ":0", ""},
        {toHost, "JOIN_GAME:0123456789abcdef0:Sara", "fields"},
        {toHost, "JOIN_GAME:0123456789abcdef0:Sa:ra:1", "fields"},  // a ":" in the name
        {toHost, "JOIN_GAME::Sara:1", "player id"},
        {toHost, "JOIN_GAME:" + repeat('a', 33) + ":Sara:1", "player id"},
        {toHost, "JOIN_GAME:" + repeat('a', 32) + ":" + repeat('n', 64) + ":1", ""},
        {toHost, "JOIN_GAME:a:" + repeat('n', 65) + ":1", "name"},
        {toHost, "JOIN_GAME:a:Sara:2", "avatar"},
        {toHost, "JOIN_GAME:a:Sara:-1", "avatar"},
        {toHost, "JOIN_GAME:a:Sara: 1", "avatar"},
        {toHost, "JOIN_GAME:a:Sara:1x", "avatar"},
        {toHost, "POS_AND_ROT:a:12.5;-3.25;0:0;0;0;1", ""},
        {toHost, "POS_AND_ROT:a:-4.371139E-08;1e3;0:0;1;0;-4.371139E-08", ""},
        {toHost, "POS_AND_ROT:a:1,5;2;3:0;0;0;1", "position"},
        {toHost, "POS_AND_ROT:a:nan;2;3:0;0;0;1", "position"},
        {toHost, "POS_AND_ROT:a:inf;2;3:0;0;0;1", "position"},
        {toHost, "POS_AND_ROT:a:1e40;2;3:0;0;0;1", "position"},
        {toHost, "POS_AND_ROT:a:1.5x;2;3:0;0;0;1", "position"},
        {toHost, "POS_AND_ROT:a:1;2:0;0;0;1", "position"},
        {toHost, "POS_AND_ROT:a:1;2;3;4:0;0;0;1", "position"},
        {toHost, "POS_AND_ROT:a:1;;3:0;0;0;1", "position"},
        {toHost, "POS_AND_ROT:a:1;2;3:0;0;1", "rotation"},
        {toHost, "POS_AND_ROT:a:1;2;3:0;0;0;1;", "rotation"},
        {toHost, "ANIMATION:a:", ""},
        {toHost, "JUMP", "fields"},
        {toHost, "JUMP:", "player id"},
        {toHost, "ENEMY_DAMAGE:e1:90", ""},
        {toHost, "ENEMY_DAMAGE:e1:9.5", "whole number"},
        {toHost, "ENEMY_DAMAGE:e1:99999999999", "whole number"},
        {toHost, "disconnect::true", ""},  // the leaver's own text may be empty
        {toHost, "disconnect::False", ""},
        {toHost, "disconnect::yes", "true or false"},
        {toHost, "ping:ping!!!!", "unknown"},  // names match exactly
        {toHost, "PONG:pong!!!!", "unknown"},  // a client's message to the host only
        {toHost, "", "empty"},
        {toHost, "ANIMATION:a:" + repeat('x', 500), ""},  // 512 bytes in all
        {toHost, "ANIMATION:a:" + repeat('x', 501), "512"},
        {toHost, "ANIMATION:a:\xFF\xFE", ""},  // the host passes bytes on as they came
        {toClient, "UPDATE_PLAYER_ANIMATOR:a:\xFF\xFE", "UTF-8"},
        {toClient, "UPDATE_PLAYER_ANIMATOR:a:\xC0\xAF", "UTF-8"},  // an overlong "/"
        {toClient, "JOIN_SUCCESS:a:" + persian + ":1:1", ""},
        {toClient, "JOIN_SUCCESS:a:Sara:1:2", "spawn point"},
        {toClient, "SPAWN_NETWORK_ENEMY:e1:Thin:0", ""},
        {toClient, "SPAWN_NETWORK_ENEMY:e1:Thin:-1", "enemy avatar"},
        {toClient, "USER_DISCONNECTED::true", ""},
        {toClient, "GAME_OVER:a:b", "fields"},
        {toClient, "JOIN_GAME:a:Sara:1", "unknown"},
    };
    for (const auto& c : cases) {
        auto checked = game::checkDatagram(c.direction, c.bytes);
        // PrintToString escapes bytes that cannot be printed, so a failing case with \xFF stays
        // readable.
        std::string shown = ::testing::PrintToString(c.bytes);
        if (c.dropMentions.empty()) {
            EXPECT_TRUE(checked.ok()) << shown << " was dropped: " << checked.dropReason;
        } else {
            // Only a part of the reason is compared, so its wording may change as long as it still
            // mentions the faulty field.
            EXPECT_NE(checked.dropReason.find(c.dropMentions), std::string::npos)
                << shown << " gave: \"" << checked.dropReason << "\"";
        }
    }
}

TEST(WireFormat, SplitKeepsEmptyFieldsAndJoinIsItsInverse) {
    // "A::b:" has three colons and so four fields, two of them empty. Dropping the empty ones
    // would shift the later fields and make an empty name look like a missing one. The views point
    // into the text that was split, here a literal that outlives them.
    std::vector<std::string_view> expected = {"A", "", "b", ""};
    EXPECT_EQ(game::splitFields("A::b:"), expected);
    EXPECT_EQ(game::splitFields("PING"), std::vector<std::string_view>{"PING"});
    EXPECT_EQ(game::joinMessage("A", {"", "b", ""}), "A::b:");
    // Without fields no ":" is written; "JUMP:" would be a message with one empty field.
    EXPECT_EQ(game::joinMessage("JUMP", {}), "JUMP");
}

TEST(WireFormat, FloatsTravelInTheGeneralFormWithSevenDigits) {
    struct Case {
        float value;
        std::string text;
    };
    // Seven significant digits turn 12345678 into 1.234568E+07. The exponent form starts at eight
    // digits before the point and, for small values, below 0.0001; it has a sign and at least two
    // digits.
    const std::vector<Case> cases = {
        {12.5f, "12.5"},        {-3.25f, "-3.25"},        {0.0f, "0"},
        {0.1f, "0.1"},          {1234567.0f, "1234567"},  {12345678.0f, "1.234568E+07"},
        {-4.371139e-08f, "-4.371139E-08"}, {0.0001f, "0.0001"}, {0.00001f, "1E-05"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(game::formatFloat(c.value), c.text);
        auto back = game::parseFloat(c.text);
        // Reading back may differ slightly: 1.234568E+07 is 12345680, two float steps from
        // 12345678 and within the four that EXPECT_FLOAT_EQ allows.
        ASSERT_TRUE(back) << c.text;
        EXPECT_FLOAT_EQ(*back, c.value) << c.text;
    }
    // The whole text has to be a finite decimal number. A space or letter at either end, a
    // hexadecimal form, a bare sign and a value too large for a float each give no result, not a
    // partly read one.
    for (const char* bad : {"1,5", "nan", "NaN", "inf", "-inf", "1.5x", "", " 1", "1 ", "0x10", "1e999", "+"})
        EXPECT_FALSE(game::parseFloat(bad)) << bad;
    EXPECT_EQ(game::formatPosition({12.5f, -3.25f, 0}), "12.5;-3.25;0");
    EXPECT_EQ(game::formatRotation({0, 1, 0, -4.371139e-08f}), "0;1;0;-4.371139E-08");
}

// A locale whose decimal mark is ",", as a phone set to German or Persian numbers would have.
struct CommaDecimals : std::numpunct<char> {
    // The hook that locale-aware number formatting asks for its decimal mark.
    char do_decimal_point() const override { return ','; }
};

TEST(WireFormat, PositionsUseADotWhateverTheGlobalLocale) {
    // The new locale takes ownership of the facet, so nothing here deletes it. global() returns
    // the locale it replaces, which is kept to be put back.
    std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    std::string written = game::formatPosition({1.5f, -0.25f, 3});
    auto read = game::parsePosition("1.5;-0.25;3");
    auto comma = game::parsePosition("1,5;-0,25;3");
    // Put back before the first check, because a failing ASSERT leaves the function at once and
    // would leave the comma locale to the tests that follow.
    std::locale::global(previous);

    EXPECT_EQ(written, "1.5;-0.25;3");
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, (engine::Vec3{1.5f, -0.25f, 3}));
    EXPECT_FALSE(comma);
}

TEST(WireFormat, PlayerIdsAreSeventeenLowerCaseHexDigitsFromARandomUuid) {
    std::set<std::string> ids;
    for (int i = 0; i < 50; ++i) {
        std::string id = game::generatePlayerId();
        ASSERT_EQ(id.size(), 17u);
        EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
        // Without its dashes a UUID has its version digit at index 12, after groups of 8 and 4
        // digits. Finding a 4 there shows that the id keeps the UUID's leading digits.
        EXPECT_EQ(id[12], '4') << "a version 4 UUID";
        ids.insert(id);
    }
    // A set keeps equal ids once, so 50 entries mean that none was repeated.
    EXPECT_EQ(ids.size(), 50u);
    EXPECT_EQ(game::generateUuidHex().size(), 32u);
}

}  // namespace
