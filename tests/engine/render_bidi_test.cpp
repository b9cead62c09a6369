// Right-to-left ordering of Persian mixed with digits and Latin words, and the flag that lets
// text already in display order through untouched.

#include "engine/render/bidi.h"
#include "engine/render/text_layout.h"
#include "engine/core/utf8.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

std::u32string visual(const char* logical) { return utf8::decode(bidiVisualOrder(logical)); }

TEST(Bidi, PersianLinesComeOutInDisplayOrder) {
    struct Case {
        const char* logical;
        std::u32string expected;
    };
    const Case cases[] = {
        // Seen, lam, alef, meem: joined forms (lam and alef as their ligature), read right to left;
        // the digits and the Latin word keep their own order.
        {"سلام 123 abc", U"abc 123 \uFEE1\uFEFC\uFEB3"},
        {"من 25 سال", U"\uFEDD\uFE8E\uFEB3 25 \uFEE6\uFEE3"},
        {"Hello سلام", U"Hello \uFEE1\uFEFC\uFEB3"},
        {"plain text, 42!", U"plain text, 42!"},
        {"", U""},
        {"ب\nab", U"\uFE8F\nab"},  // each line on its own
    };
    for (const Case& c : cases) EXPECT_EQ(visual(c.logical), c.expected) << c.logical;
}

TEST(Bidi, VisualOrderTextSkipsTheBidiPassAndWrappingKeepsReadingOrder) {
    auto width = [](const std::string& s) { return 10.0f * static_cast<float>(utf8::length(s)); };
    // Presentation forms already laid out right to left, as the name shaper makes them.
    const std::string shaped = "\uFEE1\uFE8E\uFEE0\uFEB3";
    TextStyle style;
    style.visualOrder = true;
    EXPECT_EQ(layoutLines(shaped, style, 0, width), std::vector<std::string>{shaped});
    style.visualOrder = false;
    EXPECT_NE(layoutLines(shaped, style, 0, width), std::vector<std::string>{shaped});

    // Wrapped in reading order: the first words of the sentence are on the first line.
    auto lines = layoutLines("سلام دنیا خوب", style, 95, width);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], bidiVisualOrder("سلام دنیا"));
    EXPECT_EQ(lines[1], bidiVisualOrder("خوب"));
    EXPECT_EQ(layoutLines("one two three\r\nfour", style, 75, width),
              (std::vector<std::string>{"one two", "three", "four"}));
}

TEST(Utf8, BrokenBytesNeverBreakDecodingOrEditing) {
    EXPECT_EQ(utf8::decode("a\xFF" "b"), U"a\uFFFD" "b");
    EXPECT_EQ(utf8::decode("\xE2\x82"), U"\uFFFD\uFFFD");  // cut short
    EXPECT_EQ(utf8::length("سلام"), 4u);
    EXPECT_EQ(utf8::dropLast("abس"), "ab");
    EXPECT_EQ(utf8::dropLast("a\x80"), "a");
    EXPECT_EQ(utf8::firstCodePoints("سلام", 2), "سل");
}

}  // namespace
