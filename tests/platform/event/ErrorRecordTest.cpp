/*
 * Exercises the KZLastError record and KzException on plain local objects. A record gathers a
 * number, severity, logged flag, text and packed arguments; assignment carries over all of these
 * except the text. The arguments share one area of limited size, and the exception hands back its
 * message without formatting it.
 */
#include "platform/event/KZLastError.h"

#include <gtest/gtest.h>

#include <cstring>

namespace error_record_test {

TEST(KZLastError, AssignmentWithoutArgumentsCopiesNumberSeverityAndLoggedFlagOnly) {
    KZLastError source;
    source.initialize(0x1234, KZLE_Fatal);
    source.setErrorLogged(true);
    source.setText("reason");
    KZLastError target;
    // The target first gets a text and an argument of its own, so the empty results below show
    // that assignment clears old state.
    target.setText("stale");
    ASSERT_TRUE(target.addArgument("abcd", 4));
    target = source;
    EXPECT_EQ(target.number(), 0x1234u);
    EXPECT_EQ(target.severity(), KZLE_Fatal);
    EXPECT_TRUE(target.isErrorLogged());
    EXPECT_EQ(target.argumentCount(), 0u);
    EXPECT_EQ(target.argumentListLength(), 0u);
    EXPECT_STREQ(target.text(), "");
    EXPECT_EQ(target.formatLastErrorMessage(), "Error [0x1234]");
}

TEST(KZLastError, AssignmentCopiesThePackedArguments) {
    KZLastError source;
    source.initialize(7, KZLE_Error);
    const char bytes[] = "0123456789abcdefghij";
    ASSERT_TRUE(source.addArgument(bytes, 8));
    ASSERT_TRUE(source.addArgument(bytes + 8, 8));
    ASSERT_TRUE(source.addArgument(bytes + 16, 4));
    KZLastError target;
    target = source;
    EXPECT_EQ(target.argumentCount(), 3u);
    ASSERT_EQ(target.argumentListLength(), 20u);
    EXPECT_EQ(std::memcmp(target.argumentList(), bytes, 20), 0);
    // The next argument goes after the copied ones.
    ASSERT_TRUE(target.addArgument("!", 1));
    EXPECT_EQ(target.argumentList()[20], '!');
}

TEST(KZLastError, ArgumentsBeyondTheAreaAreRefused) {
    KZLastError error;
    // 1024 bytes fill the area exactly, so one byte more is refused and the count stays at 1.
    std::string big(1024, 'x');
    EXPECT_TRUE(error.addArgument(big.data(), big.size()));
    EXPECT_FALSE(error.addArgument("y", 1));
    EXPECT_EQ(error.argumentCount(), 1u);
}

TEST(KzException, KeepsItsMessageVerbatim) {
    KzException error("%s%n");
    EXPECT_STREQ(error.getMessage(), "%s%n");
}

}  // namespace error_record_test
