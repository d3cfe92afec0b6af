/*
 * Checks that isClientAtOrAboveRelease compares a client's stored release with a minimum, and that
 * a client whose row cannot be read counts as too old even when the minimum is 0. The first test
 * runs without the database fixture; the others insert an APP_Client row and use the id found in
 * the row object after rowInsert. Out values start at numbers the call would not give, so the
 * asserts show that it wrote them.
 */
#include "Db/Tbl/APP_Client.h"
#include "framework/ReleaseCheck.h"
#include "platform/entity/EntityStatus.h"
#include "platform/log/EvDebug.h"
#include "tests/support/ReadFaults.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

namespace release_check_test {

TEST(ReleaseCheck, AClientThatCannotBeReadIsTooOld) {
    EvLogCapture log;
    unsigned long release = 99;
    EXPECT_FALSE(isClientAtOrAboveRelease(4242, 0, &release));
    EXPECT_EQ(release, 0u);
    EXPECT_TRUE(log.contains("Unable to determine releaseId of client [4242]"));
    EXPECT_TRUE(log.contains("clientId [4242], minRel [0], cliRel [0]"));
    EXPECT_FALSE(isClientAtOrAboveRelease(4242, 15, nullptr));
}

class ReleaseCheckOnClients : public ServerDbTest {};

TEST_F(ReleaseCheckOnClients, ComparesTheStoredRelease) {
    APP_Client row(nullptr);
    row.getDataPtr()->releaseId = 15;
    ASSERT_EQ(row.rowInsert(true), 0);
    unsigned long id = static_cast<unsigned long>(row.getDataPtr()->id);

    struct Case {
        unsigned long minRelease;
        bool expected;
    };
    // The comparison includes the limit: a stored 15 passes a minimum of 15 and fails 16. The
    // release comes back as 15 in both outcomes.
    for (Case c : {Case{15, true}, Case{16, false}, Case{0, true}, Case{12, true}}) {
        unsigned long release = 0;
        EXPECT_EQ(isClientAtOrAboveRelease(id, c.minRelease, &release), c.expected) << c.minRelease;
        EXPECT_EQ(release, 15u);
    }
    EXPECT_TRUE(isClientAtOrAboveRelease(id, 14, nullptr));
    unsigned long release = 3;
    // A minimum of 0 would pass with any stored release, so the false here comes from the failed
    // read.
    EXPECT_FALSE(isClientAtOrAboveRelease(id + 100, 0, &release));
    EXPECT_EQ(release, 0u);
}

// The read's status tells a client that is not there from one whose row
// does not read; the answer is false for both.
TEST_F(ReleaseCheckOnClients, TheReadsStatusTellsNoClientFromAFailedRead) {
    APP_Client row(nullptr);
    row.getDataPtr()->releaseId = 15;
    ASSERT_EQ(row.rowInsert(true), 0);
    const auto id = static_cast<unsigned long>(row.getDataPtr()->id);
    int status = 99;
    EXPECT_TRUE(isClientAtOrAboveRelease(id, 15, nullptr, &status));
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(isClientAtOrAboveRelease(id + 100, 0, nullptr, &status));
    EXPECT_EQ(status, kEntityNotFound);
    unsigned long release = 3;
    {
        // The guard lives for this block, so the read it denies is that of a row which exists and
        // was read above.
        const DeniedRead denied(1);
        EXPECT_FALSE(isClientAtOrAboveRelease(id, 0, &release, &status));
    }
    EXPECT_NE(status, 0);
    EXPECT_NE(status, kEntityNotFound);
    EXPECT_EQ(release, 0u);
}

}  // namespace release_check_test
