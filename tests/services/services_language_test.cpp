// The text language chosen by "ip", and the pending-upload markers.
#include "engine/platform/settings.h"
#include "services/pending_upload.h"
#include "services/text_language.h"

#include <gtest/gtest.h>

using namespace game::services;

namespace {

// Settings are shared by the whole process, so they are reset on both sides of each test: no "ip"
// or marker leaks in from an earlier test or out to a later one.
class ServicesLanguageTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Settings::reset(); }
    void TearDown() override { engine::Settings::reset(); }
};

TEST_F(ServicesLanguageTest, PersianOnlyWhileIpIsExactlyIr) {
    const LocalText error{"خطا در اتصال", "Connection error"};
    struct Case {
        const char* ip;
        bool persian;
    };
    for (const Case& c : {Case{"ir", true}, Case{"", false}, Case{"eng", false}, Case{"fa", false},
                          Case{"IR", false}, Case{"ir ", false}, Case{"turkish", false}}) {
        // "ip" is read again on each call, so a change takes effect at once. Near values such as
        // "IR" or "ir " count as English.
        engine::Settings::setString("ip", c.ip);
        EXPECT_EQ(persianTexts(), c.persian) << '"' << c.ip << '"';
        EXPECT_EQ(localText(error), c.persian ? error.persian : error.english) << '"' << c.ip << '"';
    }
    // The menu language does not count.
    engine::Settings::setString("ip", "");
    engine::Settings::setString("lang", "fa");
    EXPECT_EQ(localText(error), error.english);
    // Nor an "ip" stored as a number by a damaged file.
    engine::Settings::setInt("ip", 1);
    EXPECT_FALSE(persianTexts());
}

TEST_F(ServicesLanguageTest, MarkersHoldErrorUntilAnAttemptWentThrough) {
    EXPECT_FALSE(isPending(kScoreMarker));  // absent: nothing pending
    markPending(kScoreMarker);
    EXPECT_EQ(engine::Settings::getString("emtiazInfo"), "error");
    EXPECT_TRUE(isPending(kScoreMarker));
    EXPECT_FALSE(isPending(kProgressMarker));
    markDone(kScoreMarker);
    // The default "absent" shows that markDone() stores an empty text and does not remove the key.
    // Both an empty and an absent marker read as not pending, and each marker has its own key.
    EXPECT_EQ(engine::Settings::getString("emtiazInfo", "absent"), "");
    EXPECT_FALSE(isPending(kScoreMarker));
}

}  // namespace
