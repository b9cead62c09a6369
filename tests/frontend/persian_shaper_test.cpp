// Right-to-left shaping of player names: each covered letter takes the form its raw neighbours
// call for, letters and runs of other characters come out in reverse order with each run kept
// as it was, and lines are split and joined again with "\n".
#include "engine/core/utf8.h"
#include "frontend/persian_shaper.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using game::PersianShaper;

namespace {

std::string u8(std::u32string_view text) { return engine::utf8::encode(text); }

TEST(PersianShaper, LinesComeOutShapedAndReversed) {
    struct Case {
        const char* name;
        std::u32string in;
        std::u32string out;
    } cases[] = {
        {"a letter alone keeps its base code", U"\u0645", U"\u0645"},
        {"or takes its isolated form", U"\u064A", U"\uFEF1"},
        {"seen lam alef meem, no ligature", U"\u0633\u0644\u0627\u0645", U"\u0645\uFE8E\uFEE0\uFEB3"},
        {"a space breaks the joining and stays between the words", U"\u0628\u0628 \u0628\u0628",
         U"\uFE90\uFE91 \uFE90\uFE91"},
        {"before a hamza a letter ends its word", U"\u0628\u0628\u0621", U"\u0621\uFE90\uFE91"},
        {"a vowel mark is reversed with the letters", U"\u0628\u064E", U"\u064E\u0628"},
        {"Persian digits reverse one by one", U"\u06F1\u06F2", U"\u06F2\u06F1"},
        {"Latin runs keep their order", U"ab\u0645cd", U"cd\u0645ab"},
        {"European digits keep their order, the space with them", U"\u0645 12", U" 12\u0645"},
        {"no candidate: unchanged", U"Player One, 42!", U"Player One, 42!"},
        {"an isolated form is shaped like its letter", U"\uFEB1\u0628", U"\uFE90\uFEB3"},
        {"another presentation form keeps its code and joins nothing", U"\u0628\uFEB2", U"\uFEB2\u0628"},
        {"a Forms-A isolated form stays in its run but joins its neighbours", U"\u0628\uFB56\u0628",
         U"\uFE90\uFB56\uFE91"},
        {"a right-joining letter does not join forward", U"\u062F\u0628", U"\u0628\uFEA9"},
        {"alef maksura does not join forward either", U"\u0649\u0628", U"\u0628\uFEEF"},
        {"Persian letters from Forms-A", U"\u067E\u06CC\u06AF", U"\uFB93\uFBFF\uFB58"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PersianShaper::ShapeLine(u8(c.in)), u8(c.out));
    }
}

TEST(PersianShaper, TextsAreSplitIntoLinesAndJoinedWithLineFeeds) {
    struct Case {
        std::u32string in;
        std::u32string out;
    } cases[] = {
        {U"\u0628\u0645\r\nab\n", U"\uFEE2\uFE91\nab"},  // "\r\n" then "\n": one line feed, none after
        {U"a\rb", U"a\nb"},
        {U"a\n\nb", U"a\n\nb"},
        {U"a\n\n", U"a\n"},
        {U"\n", U""},
        {U"", U""},
        {U"last line without an end", U"last line without an end"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(u8(c.in));
        EXPECT_EQ(PersianShaper::ShapeText(u8(c.in)), u8(c.out));
    }
}

TEST(PersianShaper, CandidatesAreTheTwoArabicBlocksOnly) {
    for (char32_t ch : {0x0600, 0x0627, 0x06FF, 0xFE70, 0xFEB1, 0xFEFF})
        EXPECT_TRUE(PersianShaper::IsShapingCandidate(ch)) << std::hex << static_cast<unsigned>(ch);
    for (char32_t ch : {0x05FF, 0x0700, 0xFB50, 0xFB56, 0xFDFF, 0xFE6F, 0xFF00, 0x41})
        EXPECT_FALSE(PersianShaper::IsShapingCandidate(ch)) << std::hex << static_cast<unsigned>(ch);
}

// Every letter is a key twice, by its base code and its isolated form I; its slots follow from
// I: I+1, I+2, I+3 when it joins both ways, I+1, I, I+1 when it joins only backwards.
TEST(PersianShaper, EachLettersFormsFollowFromItsIsolatedForm) {
    int bases = 0, isolatedAlone = 0;
    std::set<char32_t> isolatedKeys;
    for (char32_t base = 0x0600; base <= 0x06FF; ++base) {
        const PersianShaper::Forms* forms = PersianShaper::letterForms(base);
        if (!forms) continue;
        ++bases;
        SCOPED_TRACE(std::to_string(static_cast<unsigned>(base)));
        bool dual = PersianShaper::joinsNext(base);
        char32_t i = dual ? (*forms)[1] - 1 : (*forms)[2];
        const PersianShaper::Forms* isolated = PersianShaper::letterForms(i);
        ASSERT_NE(isolated, nullptr);
        isolatedKeys.insert(i);
        EXPECT_EQ(*isolated, (PersianShaper::Forms{i, (*forms)[1], (*forms)[2], (*forms)[3]}));
        if (dual) EXPECT_EQ(*forms, (PersianShaper::Forms{(*forms)[0], i + 1, i + 2, i + 3}));
        else EXPECT_EQ(*forms, (PersianShaper::Forms{(*forms)[0], i + 1, i, i + 1}));
        EXPECT_TRUE((*forms)[0] == base || (*forms)[0] == i);
        if ((*forms)[0] == i) ++isolatedAlone;
        EXPECT_TRUE(PersianShaper::joinsPrevious(base));
        EXPECT_EQ(PersianShaper::joinsNext(i), dual);
        EXPECT_TRUE(PersianShaper::joinsPrevious(i));
    }
    EXPECT_EQ(bases, 41);
    EXPECT_EQ(isolatedKeys.size(), 41u);
    EXPECT_EQ(isolatedAlone, 8);
    // Spot checks against the Unicode tables.
    EXPECT_EQ(*PersianShaper::letterForms(0x0633), (PersianShaper::Forms{0x0633, 0xFEB2, 0xFEB3, 0xFEB4}));
    EXPECT_EQ(*PersianShaper::letterForms(0x0643), (PersianShaper::Forms{0xFED9, 0xFEDA, 0xFEDB, 0xFEDC}));
    EXPECT_EQ(*PersianShaper::letterForms(0x0698), (PersianShaper::Forms{0x0698, 0xFB8B, 0xFB8A, 0xFB8B}));
    EXPECT_EQ(*PersianShaper::letterForms(0x06CC), (PersianShaper::Forms{0x06CC, 0xFBFD, 0xFBFE, 0xFBFF}));
    EXPECT_FALSE(PersianShaper::joinsNext(0x0649));  // alef maksura, against the standard
    EXPECT_EQ(PersianShaper::letterForms(0x0621), nullptr);  // hamza
    EXPECT_EQ(PersianShaper::ShapeLetter(0, 0x0621, 0), U'\u0621');
}

}  // namespace
