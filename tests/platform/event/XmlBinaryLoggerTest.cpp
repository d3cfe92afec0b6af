#include "platform/event/XmlBinaryLogger.h"

#include <gtest/gtest.h>

TEST(XmlBinaryLogger, StartsInitialized) {
    XmlBinaryLogger logger;
    EXPECT_EQ(logger.state(), 0u);
    logger.initialize();
    EXPECT_EQ(logger.state(), 0u);
}
