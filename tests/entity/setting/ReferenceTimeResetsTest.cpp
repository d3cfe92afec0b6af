#include "entity/setting/ReferenceTimeResets.h"
#include "tests/support/ReadFaults.h"
#include "tests/support/SubclientEditFixture.h"

#include <gtest/gtest.h>

#include <functional>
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

// Each read of a reset refused in turn: a read of the client's agents fails
// the reset of every snapshot-enabled subclient, a later read of one agent
// passes that agent over, and the reset of an agent's one instance fails
// when its instance, backup set or subclients cannot be read; a reset that
// went on removed the times. One line per refused read: the read, the
// answer and the times left.
TEST_F(ReferenceTimeResetsTest, EachReadRefusedInTurn) {
    enableSnapshots();
    struct Case {
        const char* name;
        std::function<bool()> reset;
        const char* runs;
    };
    const Case cases[] = {
        {"every snapshot-enabled subclient", [] { return ResetRefTimeForAllSubclientsIfSnapEnabled(2, kClient); },
         R"(1 APP_JOVName: false 1700000000/1700000000
2 APP_Application: true 1700000000/1700000000
3 APP_InstanceName: true 1700000000/1700000000
4 APP_Application: true 1700000000/1700000000
5 APP_BackupSetName: true 1700000000/1700000000
6 APP_Application: true 1700000000/1700000000
7 APP_SubClientProp: true 1700000000/1700000000
8 APP_Application: true 1700000000/1700000000
9 APP_SubClientProp: true 1700000000/1700000000
10 APP_Application: true /
11 APP_InstanceName: true /
12 APP_Application: true 1700000000/
13 APP_SubClientProp: true 1700000000/
14 APP_SubClientProp: true /
15 APP_SubClientProp: true /1700000000
16 APP_SubClientProp: true /
17 APP_Application: true /
18 APP_InstanceName: true /
19 APP_Application: true /
)"},
        {"the subclients of the agent's one instance",
         [] { return getSubclientsAndResetRefTime(2, kClient, kFileSystem); },
         R"(1 APP_Application: false 1700000000/1700000000
2 APP_InstanceName: false 1700000000/1700000000
3 APP_Application: false 1700000000/1700000000
4 APP_BackupSetName: false 1700000000/1700000000
5 APP_Application: false 1700000000/1700000000
6 APP_SubClientProp: false 1700000000/1700000000
7 APP_Application: true /
8 APP_InstanceName: true /
9 APP_Application: true 1700000000/
10 APP_SubClientProp: true 1700000000/
11 APP_SubClientProp: true /
12 APP_SubClientProp: true /1700000000
13 APP_SubClientProp: true /
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string runs;
        for (int nth = 1; nth < 40; ++nth) {
            storeTimes();
            bool result = false;
            std::string table;
            {
                const DeniedRead denied(nth);
                result = c.reset();
                table = denied.deniedTable();
            }
            if (table.empty()) break;
            runs += std::to_string(nth) + " " + table + ": " + (result ? "true " : "false ") + times() + "\n";
        }
        EXPECT_EQ(runs, c.runs);
    }
}

}  // namespace reference_time_resets_test
