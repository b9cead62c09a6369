/*
 * Checks UTF-8 validation on well-formed and malformed byte strings, and checks that cutting text
 * to a byte limit ends on a character boundary.
 */
#include "engine/core/utf8.h"

#include <gtest/gtest.h>

namespace {

namespace utf8 = engine::utf8;

TEST(Utf8, OnlyWellFormedTextIsValid) {
    for (const char* good : {"", "abc", "\xD8\xB9\xD9\x84\xDB\x8C", "\xEF\xBF\xBD", "\xF0\x9F\x98\x80"})
        EXPECT_TRUE(utf8::isValid(good)) << ::testing::PrintToString(std::string(good));
    // C0 AF and E0 80 AF are overlong forms, ED A0 80 is a surrogate, and D8 alone stops before
    // its second byte.
    for (const char* bad : {"\xFF", "a\x80", "\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80",
                            "\xD8", "\xE2\x82"})
        EXPECT_FALSE(utf8::isValid(bad)) << ::testing::PrintToString(std::string(bad));
}

TEST(Utf8, CuttingToBytesNeverSplitsACharacter) {
    const std::string persian = "\xD8\xB9\xD9\x84\xDB\x8C";  // 2 bytes each
    EXPECT_EQ(utf8::cutToBytes(persian, 6), persian);
    EXPECT_EQ(utf8::cutToBytes(persian, 5), persian.substr(0, 4));
    EXPECT_EQ(utf8::cutToBytes(persian, 1), "");
    EXPECT_EQ(utf8::cutToBytes("abc", 2), "ab");
}

}  // namespace
