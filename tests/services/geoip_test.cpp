// The country lookup: a plain POST with an empty body to the geolocation service; Iran turns the
// texts Persian, another country is kept for the sign-up, and an answer that is no JSON object
// changes nothing. A foreign country stored while Persian is chosen is cleared once the game's
// service confirms the update.
#include "services/geoip.h"
#include "tests/support/online_scene.h"

using namespace engine;
using testsupport::ScriptedAnswer;

namespace {

const std::string kLookUp = "/json";
const std::string kUpdate = "/zup/zupfiles/updatecountry.php";

class GeoipTest : public onlinetest::OnlineSceneTest {
protected:
    // The defaults fit a look-up: "lang" is "fa" and "ip" is not "ir". They are written after the
    // base SetUp so that they stand on top of whatever it prepares, and a test overrides them
    // before it calls open().
    void SetUp() override {
        OnlineSceneTest::SetUp();
        Settings::setString("email", "player@example.com");
        Settings::setString("lang", "fa");
        service.answer(kUpdate, 200, "country updated");
    }
    void build(Scene&) override { make<game::Geoip>("Geoip"); }
};

TEST_F(GeoipTest, TheAnswerSetsTheTextLanguageAndTheCountry) {
    struct Case {
        const char* name;
        ScriptedAnswer answer;
        // The expected columns hold literal values except for "was", which stands for the seeded
        // "tr" or "Turkey". An empty string therefore means stored as empty, not left alone.
        const char* ip;       // afterwards; "was" where it keeps its value
        const char* country;  // afterwards; "was" likewise
    } cases[] = {
        {"Iran", {200, R"({"status":"success","country":"Iran","city":"Tabriz"})"}, "ir", ""},
        {"another country", {200, R"({"status":"success","country":"Germany"})"}, "", "Germany"},
        {"no country", {200, R"({"status":"fail","message":"reserved range"})"}, "", ""},
        {"a country that is no text", {200, R"({"status":"success","country":7})"}, "", ""},
        {"not an object", {200, R"(["Iran"])"}, "was", "was"},
        {"garbage", {200, "<html>Iran</html>"}, "was", "was"},
        {"no answer", ScriptedAnswer::dropped(), "was", "was"},
        {"an error status with an object", {500, R"({"country":"Iran"})"}, "ir", ""},
        {"Iran in another case", {200, R"({"country":"iran"})"}, "", "iran"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        service.answer(kLookUp, c.answer);
        // The seeds differ from every outcome in the table, so a kept value can't be mistaken for
        // a cleared or newly written one. "tr" also lets the look-up run, which "ir" would
        // prevent.
        Settings::setString("ip", "tr");
        Settings::setString("country", "Turkey");
        open();
        ASSERT_TRUE(settled());
        // The default "x" tells a missing key from one stored empty. The 500 row expects "ir" as
        // well, so what decides is the body being an object, not the status. "iran" is no match
        // for "Iran" and is kept as a foreign country.
        EXPECT_EQ(Settings::getString("ip", "x"), std::string(c.ip) == "was" ? "tr" : c.ip);
        EXPECT_EQ(Settings::getString("country", "x"), std::string(c.country) == "was" ? "Turkey" : c.country);
        EXPECT_TRUE(requestsTo(kUpdate).empty());  // "ip" was not "ir" when the component started
    }
}

TEST_F(GeoipTest, TheLookUpIsAPlainPostWithAnEmptyBody) {
    service.answer(kLookUp, 200, R"({"country":"Iran"})");
    open();
    ASSERT_TRUE(settled());
    auto sent = requestsTo(kLookUp);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "POST");
    EXPECT_EQ(sent[0].body, "");
    EXPECT_TRUE(sent[0].fields.empty());
    EXPECT_EQ(Settings::getString("ip", ""), "ir");
    EXPECT_FALSE(support::tracedEvents("save").empty());
}

// Each pair has one reason or more to stay quiet: English as the language, or "ir" stored already.
// The last pair shows that "ir" is enough even when the language is not Persian.
TEST_F(GeoipTest, NoLookUpForEnglishOrWhenPersianIsSetAlready) {
    for (auto [ip, lang] : {std::pair{"", "eng"}, std::pair{"ir", "fa"}, std::pair{"ir", "turkish"}}) {
        Settings::setString("ip", ip);
        Settings::setString("lang", lang);
        open();
        ASSERT_TRUE(settled());
    }
    EXPECT_TRUE(requestsTo(kLookUp).empty());

    // Nor without a geolocation service to ask.
    WebServices::set(service.baseUrl(), "", "");
    // These settings would allow a look-up, so the empty address is all that holds it back.
    Settings::setString("ip", "");
    Settings::setString("lang", "fa");
    open();
    ASSERT_TRUE(settled());
    // The game's own trace is checked here, because a request sent to an empty address would never
    // reach the double.
    EXPECT_TRUE(support::tracedEvents("http").empty());
}

// "ir" together with a stored foreign country makes the component send the update at its start.
// The country goes out as a single space, and the stored one is emptied only by the exact text
// "country updated": a capital C or a trailing newline leaves "Germany" in place.
TEST_F(GeoipTest, AStoredCountryIsClearedOnlyOnceTheServiceConfirms) {
    struct Case {
        ScriptedAnswer answer;
        bool cleared;
    } cases[] = {
        {{200, "country updated"}, true},  {{200, "Country updated"}, false}, {{200, "country updated\n"}, false},
        {{200, ""}, false},                {ScriptedAnswer::dropped(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer.body);
        service.answer(kUpdate, c.answer);
        Settings::setString("ip", "ir");
        // Stored anew in each round, since the first round clears it and the later ones need a
        // country to keep.
        Settings::setString("country", "Germany");
        open();
        ASSERT_TRUE(settled());
        EXPECT_EQ(requestsTo(kUpdate).back().fields,
                  (onlinetest::Fields{{"pknkey", "org.wavegame.game"}, {"email", "player@example.com"}, {"country", " "}}));
        EXPECT_EQ(Settings::getString("country", ""), c.cleared ? "" : "Germany");
    }
    EXPECT_TRUE(requestsTo(kLookUp).empty());
}

}  // namespace
