// Free coins: the request carries the stored balance, the service's new balance is stored and
// counted up with the coin effect, and every kind of failure leaves the balance alone and
// marks the request to be sent again.
#include "tests/services/add_coin_fixture.h"

using namespace engine;
using coinshop::CoinShopTest;
using testsupport::ScriptedAnswer;

namespace {

const char* const kPersianError = "خطا در اتصال با سرور سکه اضافه نشد";

class AddCoinTest : public CoinShopTest {};

TEST_F(AddCoinTest, TheServicesBalanceIsStoredAndCountedUpWithTheCoinEffect) {
    open();
    coins().addCoinWithAds();
    // Waits for the stored balance itself, so that the time taken next is close to the moment of
    // the grant, from which the effect's two seconds are measured.
    ASSERT_TRUE(until([&] { return Settings::getInt("cnAmnt", 0) == 65; }));
    double grantedAt = Time::unscaledTime();

    ASSERT_EQ(requests().size(), 1u);
    const auto form = requests()[0].fields;
    EXPECT_EQ(form, (std::vector<std::pair<std::string, std::string>>{
                        {"pknkey", "org.wavegame.game"}, {"uid", "device-7"}, {"email", "player@example.com"}, {"coin", "40"}}));
    EXPECT_EQ(coins().coinBalance, 65);
    EXPECT_EQ(Settings::getString("freecoinInfo", "x"), "");
    EXPECT_TRUE(object("coinsf").activeSelf());

    // Slightly longer than the one-second count, so its last step has been shown.
    seconds(1.05);
    std::vector<std::string> shown = textsShownOn("coinTxt");
    // The balance, the 0, at least one step between and the final value.
    ASSERT_GE(shown.size(), 4u);
    EXPECT_EQ(shown[0], "65");  // the balance, then the count from 0 over a second
    EXPECT_EQ(shown[1], "0");
    // Strictly rising from the 0 at index 1, so the count may neither go back nor show the same
    // number twice.
    for (size_t i = 2; i < shown.size(); ++i) EXPECT_LT(std::stoi(shown[i - 1]), std::stoi(shown[i]));
    EXPECT_EQ(shown.back(), "65");
    EXPECT_EQ(text("coinTxt"), "65");

    // What is left of the effect's two seconds. With about 1.05 gone this is about 0.95, so the
    // checks fall at about 1.9 seconds, still visible, and 2.1, hidden.
    double toEffectEnd = 2.0 - (Time::unscaledTime() - grantedAt);
    seconds(toEffectEnd - 0.1);
    EXPECT_TRUE(object("coinsf").activeSelf());
    seconds(0.2);
    EXPECT_FALSE(object("coinsf").activeSelf());
}

TEST_F(AddCoinTest, EveryFailureMarksTheRequestShowsTheMessageAndKeepsTheBalance) {
    // The status outranks the body: "80" with a 500 and "65" with a 404 are failures although both
    // bodies are numbers. Only "ir" gets the Persian message; "tr" and an empty value get the
    // English one.
    struct Case {
        const char* name;
        ScriptedAnswer answer;
        const char* ip;
        const char* message;
    } cases[] = {
        {"refused", {200, "can not add coin"}, "ir", kPersianError},
        {"refused in English", {200, "can not add coin"}, "", "Error in Adding coin"},
        {"empty answer", {200, ""}, "tr", "Error in Adding coin"},
        {"server error with a number", {500, "80"}, "ir", kPersianError},
        {"not found", {404, "65"}, "", "Error in Adding coin"},
        {"connection dropped", ScriptedAnswer::dropped(), "", "Error in Adding coin"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        service.answer(coinshop::kFreeCoinPath, c.answer);
        Settings::setString("ip", c.ip);
        // Cleared for each row, so the "error" found below comes from this request and not from
        // the row before.
        Settings::setString("freecoinInfo", "");
        open();
        coins().addCoinWithAds();
        ASSERT_TRUE(settled());
        EXPECT_EQ(Settings::getString("freecoinInfo", ""), "error");
        EXPECT_EQ(text("addcoinmsgtxt"), c.message);
        EXPECT_EQ(Settings::getInt("cnAmnt", 0), 40);
        EXPECT_EQ(text("coinTxt"), "");
        EXPECT_FALSE(object("coinsf").activeSelf());
    }
}

TEST_F(AddCoinTest, AnAnswerIsReadAsAWholeNumberOrLeavesTheBalance) {
    // Space around a number and a leading plus are accepted, but "65 coins" is not cut down to 65.
    // The last two bodies differ from the refusal text by a capital or a trailing space, so they
    // count as answers without a number: no message, and the balance stays 40.
    struct Case {
        const char* body;
        int balance;  // stored afterwards
    } cases[] = {
        {" 65", 65}, {"65\n", 65}, {"+70", 70}, {"abc", 40}, {"65 coins", 40}, {"Can not add coin", 40}, {"can not add coin ", 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.body + "\"");
        service.answer(coinshop::kFreeCoinPath, 200, c.body);
        Settings::setString("freecoinInfo", "error");
        // Put back for each row, since an earlier one may have stored 65 or 70.
        Settings::setInt("cnAmnt", 40);
        open();
        coins().addCoinWithAds();
        ASSERT_TRUE(settled());
        EXPECT_EQ(Settings::getString("freecoinInfo", "x"), "");  // an answer all the same
        EXPECT_EQ(Settings::getInt("cnAmnt", 0), c.balance);
        EXPECT_EQ(text("addcoinmsgtxt"), "");
    }
}

TEST_F(AddCoinTest, EachCallSendsItsOwnRequestAndStaysMarkedUntilAnswered) {
    // The delay keeps the first request unanswered while the balance changes and the second is
    // sent.
    service.answer(coinshop::kFreeCoinPath, ScriptedAnswer::delayed(0.3, 200, "65"));
    open();
    coins().addCoinWithAds();
    Settings::setInt("cnAmnt", 50);
    coins().addCoinWithAds();
    // The mark is set on sending, not only on failure, and an answer clears it.
    EXPECT_EQ(Settings::getString("freecoinInfo", ""), "error");  // a request cut off here is sent again later
    ASSERT_TRUE(settled());
    ASSERT_EQ(requests().size(), 2u);
    std::vector<std::string> sent = {*requests()[0].field("coin"), *requests()[1].field("coin")};
    // The two requests may reach the service in either order, so the amounts are sorted before
    // comparing.
    std::sort(sent.begin(), sent.end());
    EXPECT_EQ(sent, (std::vector<std::string>{"40", "50"}));
    EXPECT_EQ(Settings::getString("freecoinInfo", "x"), "");
    EXPECT_EQ(Settings::getInt("cnAmnt", 0), 65);
}

}  // namespace
