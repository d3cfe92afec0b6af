#include "framework/EvAppMgr.h"
#include "platform/event/EvDebug.h"

#include <gtest/gtest.h>

namespace {

TEST(ReleaseCheck, AClientThatCannotBeReadIsTooOld)
{
    EvLogCapture log;
    EvAppMgr appMgr;
    unsigned long release = 99;
    EXPECT_FALSE(appMgr.isClientAtOrAboveRelease(4242, 0, &release));
    EXPECT_EQ(release, 0u);
    EXPECT_TRUE(log.contains("Unable to determine releaseId of client [4242]"));
    EXPECT_TRUE(log.contains("clientId [4242], minRel [0], cliRel [0]"));
    EXPECT_FALSE(appMgr.isClientAtOrAboveRelease(4242, 15, nullptr));
}

}  // namespace
