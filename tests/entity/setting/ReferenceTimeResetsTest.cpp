#include "entity/setting/ReferenceTimeResets.h"
#include "tests/support/SubclientEditFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace reference_time_resets_test {

class ReferenceTimeResetsTest : public SubclientEditFixture {
protected:
    void SetUp() override {
        SubclientEditFixture::SetUp();
        sql("UPDATE APP_BackupSetName SET status = 8 WHERE id = ?1", {kWeekly});
        storeTimes();
    }
    void storeTimes() {
        sql("DELETE FROM APP_SubClientProp WHERE componentNameId = ?1 AND attrName LIKE 'BackupTime:%'", {docs});
        for (const char* name : {"BackupTime:1", "BackupTime:2"})
            sql("INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, modified) "
                "VALUES (?1, ?2, 1, '1700000000', 0)",
                {docs, name});
    }
    void enableSnapshots() {
        sql("INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, modified) "
            "VALUES (?1, 'EnableSnapBackups', 1, '1', 0)",
            {docs});
    }
    std::string times() const { return property(docs, "BackupTime:1") + "/" + property(docs, "BackupTime:2"); }
};

// Only snapshot-enabled subclients of the listed agents lose their times;
// an agent with two instances is passed over and the others still run.
TEST_F(ReferenceTimeResetsTest, SnapshotEnabledSubclientsStartWithAFullBackup) {
    EXPECT_TRUE(ResetRefTimeForAllSubclientsIfSnapEnabled(2, kClient));
    EXPECT_EQ(times(), "1700000000/1700000000") << "snapshots are off";

    enableSnapshots();
    EXPECT_TRUE(ResetRefTimeForAllSubclientsIfSnapEnabled(2, kClient));
    EXPECT_EQ(times(), "/");
    EXPECT_EQ(property(docs, "ReasonForClearBackupTime"), "25");
}

// The agent types whose subclients are reset, and one passed over.
TEST_F(ReferenceTimeResetsTest, OnlyTheListedAgentTypesAreReset) {
    struct Case {
        uint32_t appType;
        const char* times;
    };
    const Case cases[] = {{15, "/"}, {125, "/"}, {14, "1700000000/1700000000"}};
    enableSnapshots();
    uint32_t current = kFileSystem;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.appType);
        storeTimes();
        sql("UPDATE APP_Application SET appTypeId = ?1 WHERE id = ?2", {c.appType, docs});
        sql("UPDATE APP_JOVName SET appTypeId = ?1 WHERE clientId = ?2 AND appTypeId = ?3",
            {c.appType, kClient, current});
        current = c.appType;
        EXPECT_TRUE(ResetRefTimeForAllSubclientsIfSnapEnabled(2, kClient));
        EXPECT_EQ(times(), c.times);
    }
}

TEST_F(ReferenceTimeResetsTest, EverySubclientOfTheAgentsOneInstanceIsReset) {
    EXPECT_TRUE(getSubclientsAndResetRefTime(2, kClient, kFileSystem));
    EXPECT_EQ(times(), "/");
    EXPECT_EQ(property(docs, "ReasonForClearBackupTime"), "3");
    EXPECT_FALSE(getSubclientsAndResetRefTime(2, kClient, 80)) << "two instances";
    EXPECT_FALSE(getSubclientsAndResetRefTime(2, kClient, 81)) << "no instance";
}

}  // namespace reference_time_resets_test
