/*
 * Checks that an XmlBinaryLogger has state 0 once constructed and that initialize() keeps it
 * there.
 */
#include "platform/event/XmlBinaryLogger.h"

#include <gtest/gtest.h>

namespace xml_binary_logger_test {

TEST(XmlBinaryLogger, StartsInitialized) {
    XmlBinaryLogger logger;
    EXPECT_EQ(logger.state(), 0u);
    logger.initialize();
    EXPECT_EQ(logger.state(), 0u);
}

}  // namespace xml_binary_logger_test
