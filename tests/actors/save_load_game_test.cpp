// The progress upload against the web-service double: when it stays silent, what it sends, and
// the pending marker "lastAllsave".
#include "actors/level/save_load_game.h"
#include "tests/actors/score_upload_fixture.h"

using engine::Settings;
using game::SaveLoadgame;
using json = nlohmann::json;
using testsupport::ScriptedAnswer;

namespace {

const std::string kSaveg = "/zup/zupfiles/saveg.php";

// Each test gets its own service double and trace, and SetUp empties the settings, so a mark or
// marker stored in one test can't reach the next.
class SaveLoadGameTest : public scoretest::UploadFixture {
protected:
    // Every call creates another object with its own uploader and runs one frame to start it.
    // Tests therefore call it once and keep the reference, since what was already sent is expected
    // to be remembered across calls on the same uploader.
    SaveLoadgame& uploader() { return make<SaveLoadgame>("SaveLoadgame"); }
};

TEST_F(SaveLoadGameTest, SilentWithoutProgressOrWithoutAPlayer) {
    SaveLoadgame& saver = uploader();
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, int>> marks;
        const char* email;
    };
    const Case cases[] = {
        {"no marks stored", {}, "player@example.com"},
        {"all marks 0", {{"savegsingle", 0}, {"savegmultioff", 0}, {"savegmultion", 0}}, "player@example.com"},
        {"signed out", {{"savegsingle", 3}, {"savegmultioff", 101}, {"savegmultion", 201}}, ""},
    };
    for (const Case& c : cases) {
        // Without this the marks of one row would stay stored for the next, and a key missing from
        // a row would no longer be missing.
        Settings::clear();
        for (auto& [key, value] : c.marks) Settings::setInt(key, value);
        Settings::setString("email", c.email);
        // The marker starts as "error" so that clearing it without an upload shows. A send that
        // writes "error" again would not show here, which is why pending() is checked as well.
        Settings::setString("lastAllsave", "error");
        saver.sendSaveGame();
        runner.frames(2);
        EXPECT_EQ(Settings::getString("lastAllsave"), "error") << c.name;
        EXPECT_EQ(engine::WebRequests::pending(), 0u) << c.name;
    }
    // The settings are still those of the last row, with marks 3, 101 and 201 and an empty email,
    // so this entry point has to stay silent for the missing player too. sentTo() looks at what
    // the game sent, service.requests() at what arrived.
    saver.sendSaveGameTest();
    EXPECT_TRUE(sentTo(kSaveg).empty());
    EXPECT_TRUE(service.requests().empty());
}

TEST_F(SaveLoadGameTest, PostsKeyEmailAndTheThreeMarksInOrderMissingOnesAsZero) {
    service.answer(kSaveg, 200, "saved");
    Settings::setString("pkname", "org.wavegame.game");
    Settings::setString("email", "player@example.com");
    // One mark is stored and two are left out, so the form must carry "0" for those two instead of
    // dropping the fields.
    Settings::setInt("savegsingle", 4);
    SaveLoadgame& saver = uploader();
    saver.sendSaveGame();
    // No frame has run since the call, so the marker must be written by sendSaveGame() itself and
    // not when the answer is handled.
    EXPECT_EQ(Settings::getString("lastAllsave"), "error");  // pending until it went through
    settle();
    auto received = service.requestsTo(kSaveg);
    ASSERT_EQ(received.size(), 1u);
    // The form names differ from the settings keys: savegsingle goes out as savegsinglemode, and
    // pkname as pknkey.
    EXPECT_EQ(received[0].fields, (engine::FormFields{{"pknkey", "org.wavegame.game"},
                                                      {"email", "player@example.com"},
                                                      {"savegsinglemode", "4"},
                                                      {"savegmultioffmode", "0"},
                                                      {"savegmultionmode", "0"}}));
    // The default "absent" tells a marker stored as empty from one that was removed, which a plain
    // read could not.
    EXPECT_EQ(Settings::getString("lastAllsave", "absent"), "");
}

TEST_F(SaveLoadGameTest, AnyAnswerClearsTheMarkerAndOnlyATransportErrorKeepsIt) {
    Settings::setString("email", "player@example.com");
    Settings::setInt("savegmultion", 205);
    SaveLoadgame& saver = uploader();
    struct Case {
        const char* name;
        ScriptedAnswer answer;
        const char* marker;
    };
    // The status decides and the body does not: a 200 clears the marker even with an error message
    // or nothing in it, while a 500 keeps it although the body says "ok".
    const Case cases[] = {
        {"an answer", {200, "ok"}, ""},
        {"an error message", {200, "error: database down"}, ""},
        {"an empty answer", {200, ""}, ""},
        {"a server error", {500, "ok"}, "error"},
        {"not found", {404, ""}, "error"},
        {"a dropped connection", ScriptedAnswer::dropped(), "error"},
    };
    int marks = 205;
    for (const Case& c : cases) {
        service.answer(kSaveg, c.answer);
        // The six rows send 206 to 211. The 205 stored above never goes out, because it is raised
        // before the first call.
        Settings::setInt("savegmultion", ++marks);  // marks that already went out are not sent again
        // The marker starts as the opposite of what the row expects, so a row can't pass on the
        // value left by the one before it.
        Settings::setString("lastAllsave", c.marker[0] ? "" : "error");
        saver.sendSaveGame();
        settle();
        EXPECT_EQ(Settings::getString("lastAllsave", "absent"), c.marker) << c.name;
    }
    EXPECT_EQ(service.requestsTo(kSaveg).size(), std::size(cases));

    // No service at the configured address at all.
    engine::WebServices::set("http://127.0.0.1:1", "", "");
    Settings::setInt("savegmultion", ++marks);
    // The last row left "error" behind, so the marker is emptied to prove that this send sets it.
    Settings::setString("lastAllsave", "");
    saver.sendSaveGame();
    settle();
    EXPECT_EQ(Settings::getString("lastAllsave"), "error");
}

TEST_F(SaveLoadGameTest, AServiceThatNeverAnswersTimesOutAsATransportError) {
    Settings::setString("email", "player@example.com");
    Settings::setInt("savegsingle", 2);
    // Both limits lie far below the 5.0 delay of the answer. With longer ones settle(), which
    // waits up to 10 seconds, could see the "ok" arrive and the marker cleared.
    engine::WebRequests::setDefaultTimeouts(0.2f, 0.3f);
    service.answer(kSaveg, ScriptedAnswer::delayed(5.0, 200, "ok"));
    SaveLoadgame& saver = uploader();
    Settings::setString("lastAllsave", "");
    saver.sendSaveGame();
    settle();
    EXPECT_EQ(Settings::getString("lastAllsave"), "error");
}

TEST_F(SaveLoadGameTest, OneUploadInFlightAndChangedMarksFollowOnceAfterTheAnswer) {
    Settings::setString("email", "player@example.com");
    Settings::setInt("savegsingle", 6);
    service.answer(kSaveg, ScriptedAnswer::delayed(0.3, 200, "ok"));
    SaveLoadgame& saver = uploader();
    // The answer is held back while the same mark, 6, is offered sixty times. One request must
    // come of it, with no repeats queued behind it.
    for (int frame = 0; frame < 60; ++frame) {
        saver.sendSaveGame();
        runner.frames(1);
    }
    EXPECT_EQ(sentTo(kSaveg).size(), 1u);
    settle();
    // settle() returns as soon as nothing is pending, so these frames give an unwanted follow-up
    // the time to go out before the count.
    runner.frames(3);
    EXPECT_EQ(service.requestsTo(kSaveg).size(), 1u);  // nothing changed meanwhile

    saver.sendSaveGame();  // the marks that already went out: nothing to send
    runner.frames(3);
    EXPECT_EQ(sentTo(kSaveg).size(), 1u);
    Settings::setInt("savegsingle", 7);
    saver.sendSaveGame();
    ASSERT_TRUE(runner.until([&] { return sentTo(kSaveg).size() == 2; }));
    // The trace shows a request when the game sends it. The service's own list is complete only
    // once the request has been answered, so it is read after this.
    settle();
    auto received = service.requestsTo(kSaveg);
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[1].field("savegsinglemode"), "7");
    EXPECT_EQ(Settings::getString("lastAllsave", "absent"), "");
}

TEST_F(SaveLoadGameTest, AnUploadCutOffByASceneChangeStaysPending) {
    Settings::setString("email", "player@example.com");
    Settings::setInt("savegsingle", 9);
    service.answer(kSaveg, ScriptedAnswer::delayed(0.2, 200, "ok"));
    // The new scene is empty, so no other uploader is there to send again or touch the marker.
    engine::SceneManager::registerScene("Menu", [](engine::Scene&) {});
    SaveLoadgame& saver = uploader();
    Settings::setString("lastAllsave", "");
    saver.sendSaveGame();
    engine::SceneManager::load("Menu");
    settle();
    runner.frames(2);
    EXPECT_EQ(service.requestsTo(kSaveg).size(), 1u);
    // The first value is the test's own, the second comes from the send. No "" follows, although
    // the service answers 200: the uploader that would have handled it left with its scene.
    EXPECT_EQ(writesOf("lastAllsave"), (std::vector<json>{"", "error"}));
}

}  // namespace
