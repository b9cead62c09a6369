// One upload in flight: asks while one is out are folded into at most one resend, and a value
// that already went out is not sent again.
#include "services/single_upload.h"

#include <gtest/gtest.h>

using game::services::SingleUpload;

TEST(ServicesSingleUploadTest, AsksWhileInFlightResendOnlyWhenTheValueChanged) {
    SingleUpload upload;
    ASSERT_TRUE(upload.begin("1200"));
    upload.sent("1200");
    for (int frame = 0; frame < 120; ++frame) EXPECT_FALSE(upload.begin("1200"));
    EXPECT_FALSE(upload.again("1200"));  // same value: nothing more to send
    EXPECT_FALSE(upload.inFlight());

    ASSERT_TRUE(upload.begin("1300"));
    upload.sent("1300");
    EXPECT_FALSE(upload.begin("1300"));
    EXPECT_TRUE(upload.again("1700"));  // changed meanwhile: once more
    EXPECT_TRUE(upload.inFlight());
    upload.sent("1700");
    EXPECT_FALSE(upload.again("1900"));  // not asked for since: the change alone sends nothing
    EXPECT_FALSE(upload.inFlight());
}

TEST(ServicesSingleUploadTest, AValueThatAlreadyWentOutIsNotSentAgainAfterItsAnswer) {
    SingleUpload upload;
    ASSERT_TRUE(upload.begin("46"));
    upload.sent("46");
    EXPECT_FALSE(upload.again("46"));
    // A level end keeps asking every frame of its countdown after a fast answer.
    for (int frame = 0; frame < 120; ++frame) EXPECT_FALSE(upload.begin("46"));
    EXPECT_TRUE(upload.begin("47"));
}

TEST(ServicesSingleUploadTest, AnUploadThatEndsWithoutAnAnswerFreesTheWay) {
    SingleUpload upload;
    ASSERT_TRUE(upload.begin("5"));
    EXPECT_FALSE(upload.begin("5"));
    upload.end();  // nothing went out
    EXPECT_TRUE(upload.begin("5"));
    upload.sent("5");
    EXPECT_FALSE(upload.again("5"));
}
