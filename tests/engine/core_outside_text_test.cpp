// Outside text as the log and the trace show it: nothing a terminal acts on, bounded in length.

#include "engine/core/outside_text.h"

#include <gtest/gtest.h>

namespace {

using engine::outsideText;

TEST(OutsideText, ControlCharactersAndStrayBytesAreEscaped) {
    struct Case {
        std::string text;
        std::string shown;
    };
    const Case cases[] = {
        {"successfully score updated", "successfully score updated"},
        {"سلام دنیا", "سلام دنیا"},
        {"", ""},
        // Retitles and clears a terminal when written raw.
        {"\x1b]0;owned\x07\x1b[2J", "\\x1b]0;owned\\x07\\x1b[2J"},
        {"line\r\nnext\ttab", "line\\r\\nnext\\ttab"},
        {"back\\slash", "back\\\\slash"},
        {std::string("nul\0end", 7), "nul\\x00end"},
        {"del\x7f", "del\\x7f"},
        // U+009B is a one-character escape sequence on some terminals.
        {"c1\xc2\x9b" "31m", "c1\\u009b31m"},
        {"bad\xff\xfe", "bad\\xff\\xfe"},
        {"cut\xe2\x82", "cut\\xe2\\x82"},
        {"overlong\xc0\xaf", "overlong\\xc0\\xaf"},
        {"surrogate\xed\xa0\x80", "surrogate\\xed\\xa0\\x80"},
    };
    for (const Case& c : cases) EXPECT_EQ(outsideText(c.text), c.shown) << c.shown;
}

TEST(OutsideText, LongTextIsCutAtACharacterWithItsFullLength) {
    struct Case {
        std::string text;
        size_t maxBytes;
        std::string shown;
    };
    const Case cases[] = {
        {"abcdef", 6, "abcdef"},
        {"abcdefg", 6, "abcdef [cut: 7 bytes in all]"},
        // Neither a character nor an escape is split.
        {"ab\u0633\u0644", 3, "ab [cut: 6 bytes in all]"},
        {"ab\x1b", 4, "ab [cut: 3 bytes in all]"},
    };
    for (const Case& c : cases) EXPECT_EQ(outsideText(c.text, c.maxBytes), c.shown) << c.shown;

    const std::string huge(5u << 20, '\x1b');
    std::string shown = outsideText(huge);
    EXPECT_LE(shown.size(), engine::kOutsideTextBytes + 40);
    EXPECT_EQ(shown.find('\x1b'), std::string::npos);
    EXPECT_NE(shown.find("[cut: 5242880 bytes in all]"), std::string::npos);
}

}  // namespace
