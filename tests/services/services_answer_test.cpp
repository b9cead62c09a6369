// Reading the web service's plain-text answers: fixed texts, "#" fields, ";" records and numbers.
#include "services/answer_reader.h"

#include <gtest/gtest.h>

using namespace game::services;
using Fields = std::vector<std::string>;

// Nothing is trimmed, folded or collapsed before comparing, so one extra newline is enough to
// miss. "incorret password" has to keep this spelling, since correcting it in the code would stop
// the match.
TEST(ServicesAnswerTest, FixedAnswersMatchOnlyLetterForLetter) {
    EXPECT_TRUE(isAnswer("successfully score updated", "successfully score updated"));
    for (const char* near : {"successfully score updated\n", "successfully score updated ", " successfully score updated",
                             "Successfully score updated", "successfully  score updated", ""})
        EXPECT_FALSE(isAnswer(near, "successfully score updated")) << '"' << near << '"';
    EXPECT_TRUE(isAnswer("incorret password", "incorret password"));
    EXPECT_FALSE(isAnswer("incorrect password", "incorret password"));
}

// The number of pieces is the number of "#" signs plus one, so "a##b" gives three and an empty
// answer gives one empty field. Quotes are ordinary characters. Persian text splits correctly
// because the "#" byte never occurs inside a multi-byte UTF-8 character.
TEST(ServicesAnswerTest, FieldsKeepEmptyPiecesAndNoQuoting) {
    struct Case {
        const char* answer;
        Fields fields;
    };
    const Case cases[] = {
        {"name#120#35", {"name", "120", "35"}},
        {"a##b", {"a", "", "b"}},
        {"#", {"", ""}},
        {"", {""}},
        {"trail#", {"trail", ""}},
        {"\"q#x\"", {"\"q", "x\""}},
        {"سارا#12", {"سارا", "12"}},
    };
    for (const Case& c : cases) EXPECT_EQ(splitFields(c.answer), c.fields) << c.answer;
}

// Only a semicolon completes a record, so an answer cut off in the middle loses its last, partial
// record instead of yielding a wrong one. An empty answer has no records, although splitFields()
// makes one empty field of it; ";;" has two records of one empty field each.
TEST(ServicesAnswerTest, RecordsEndAtEverySemicolonAndTheUnendedTailIsDropped) {
    using Records = std::vector<Fields>;
    EXPECT_EQ(splitRecords("ali#900;sara#850;reza#10;"),
              (Records{{"ali", "900"}, {"sara", "850"}, {"reza", "10"}}));
    EXPECT_EQ(splitRecords("ali#900;sara#850"), (Records{{"ali", "900"}}));
    EXPECT_EQ(splitRecords("noscore;"), (Records{{"noscore"}}));
    EXPECT_EQ(splitRecords(";;"), (Records{{""}, {""}}));
    EXPECT_TRUE(splitRecords("").empty());
    EXPECT_TRUE(splitRecords("ali#900").empty());
}

TEST(ServicesAnswerTest, WholeNumbersAcceptASignAndSurroundingSpaceOnly) {
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    // Both ends of the int range are accepted, and one step beyond gives no value rather than a
    // clamped one. The minimum is written as -2147483647 - 1 because 2147483648 alone does not fit
    // an int.
    const Case cases[] = {
        {"42", 42},
        {"  42\r\n", 42},
        {"+7", 7},
        {"-15", -15},
        {"\t0 ", 0},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"+", std::nullopt},
        {"--5", std::nullopt},
        {"+-5", std::nullopt},
        {"4 2", std::nullopt},
        {"12abc", std::nullopt},
        {"0x10", std::nullopt},
        {"1.5", std::nullopt},
        {"2147483648", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"can not add coin", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(readWholeNumber(c.text), c.value) << '"' << c.text << '"';
}
