// One upload in flight: asks while one is out are folded into at most one resend.
#include "frontend/services/single_upload.h"

#include <gtest/gtest.h>

using game::services::SingleUpload;

TEST(ServicesSingleUploadTest, AsksWhileInFlightResendOnlyWhenTheValueChanged) {
    SingleUpload upload;
    ASSERT_TRUE(upload.begin());
    upload.sent("1200");
    for (int frame = 0; frame < 120; ++frame) EXPECT_FALSE(upload.begin());
    EXPECT_FALSE(upload.again("1200"));  // same value: nothing more to send
    EXPECT_FALSE(upload.inFlight());

    ASSERT_TRUE(upload.begin());
    upload.sent("1200");
    EXPECT_FALSE(upload.begin());
    EXPECT_TRUE(upload.again("1700"));  // changed meanwhile: once more
    EXPECT_TRUE(upload.inFlight());
    upload.sent("1700");
    EXPECT_FALSE(upload.again("1900"));  // not asked for since: the change alone sends nothing
    EXPECT_FALSE(upload.inFlight());
}

TEST(ServicesSingleUploadTest, AnUploadThatEndsWithoutAnAnswerFreesTheWay) {
    SingleUpload upload;
    ASSERT_TRUE(upload.begin());
    EXPECT_FALSE(upload.begin());
    upload.end();
    EXPECT_TRUE(upload.begin());
    upload.sent("5");
    EXPECT_FALSE(upload.again("5"));
}
