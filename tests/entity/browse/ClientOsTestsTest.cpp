/*
 * Tests three small helpers, each on its own. An operating system number is looked up as a NAS
 * filer's in a server database, a stored time zone is turned into a label, and a socket seals text
 * and opens it again. The last two need no database.
 */
#include "entity/browse/ClientOsTests.h"

#include "platform/entity/install/SoftwareInstallation.h"
#include "platform/net/CBaseSecureSocket.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace client_os_tests_test {

class InstallRecords : public ServerDbTest {};

// A new server database's install records know the NAS filers' operating systems.
TEST_F(InstallRecords, NasOperatingSystems) {
    KZSimOperatingSystem records(nullptr);
    for (int os : {16, 17, 18, 19, 29, 45, 55, 0, 1, 20, 30, 56}) {
        // For 0 the flag starts true, so the call has to write false; for the others it starts
        // false, so the NAS numbers have to turn it true.
        bool isNas = os == 0;
        ASSERT_EQ(records.IsNAS(os, isNas), 0) << os;
        EXPECT_EQ(isNas, os == 16 || os == 17 || os == 18 || os == 19 || os == 29 || os == 45 || os == 55) << os;
    }
}

// The stored number is in minutes with its sign reversed: 300 gives GMT-05:00:00 and -330 gives
// GMT+05:30:00.
TEST(ClientOsTests, TimeZoneLabels) {
    struct Case {
        const char* stored;
        const char* label;
    } cases[] = {
        {"(UTC+05:30):-330:India", "GMT+05:30:00: India"},
        {"UTC:300:Eastern", "GMT-05:00:00: Eastern"},
        {"no colon", "GMT-00:00:00: "},
        {"x-y:Zone", "GMT+00:00:00: Zone"},
        {"-6000:Far", "GMT+100:00:00: Far"},
        {"", "GMT-00:00:00: "},
    };
    for (const Case& c : cases) {
        std::string stored = c.stored, label;
        formatTimezone(stored.data(), label);
        EXPECT_EQ(label, c.label) << c.stored;
    }
    // The label is appended to, not replaced.
    std::string stored = ":0:UTC", label = "was ";
    formatTimezone(stored.data(), label);
    EXPECT_EQ(label, "was GMT-00:00:00: UTC");
}

TEST(SecureSocket, SealsPerConnection) {
    CBaseSecureSocket one, two;
    const std::string plain = "connect/secret@db";
    unsigned length = 0;
    // Without an output buffer the call reports the length needed, which is the text plus the
    // overhead; a buffer one byte shorter makes it return 0.
    ASSERT_NE(one.EncryptData(static_cast<unsigned>(plain.size()), plain.data(), &length, nullptr, nullptr), 0u);
    EXPECT_EQ(length, plain.size() + CBaseSecureSocket::kOverhead);
    std::vector<unsigned char> sealed(length);
    unsigned small = length - 1;
    EXPECT_EQ(one.EncryptData(static_cast<unsigned>(plain.size()), plain.data(), &small, sealed.data(), nullptr), 0u);
    ASSERT_NE(one.EncryptData(static_cast<unsigned>(plain.size()), plain.data(), &length, sealed.data(), nullptr), 0u);

    std::vector<unsigned char> opened;
    ASSERT_TRUE(one.DecryptData(sealed.data(), length, opened));
    EXPECT_EQ(std::string(opened.begin(), opened.end()), plain);
    EXPECT_FALSE(two.DecryptData(sealed.data(), length, opened));  // another connection's key
    sealed[CBaseSecureSocket::kNonceSize] ^= 1;
    EXPECT_FALSE(one.DecryptData(sealed.data(), length, opened));  // changed on the way
    EXPECT_FALSE(one.DecryptData(sealed.data(), CBaseSecureSocket::kOverhead - 1, opened));
}

}  // namespace client_os_tests_test
