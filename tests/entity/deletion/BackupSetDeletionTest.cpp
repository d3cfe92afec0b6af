#include "catalogue/items/Browse.h"
#include "catalogue/items/Deletion.h"
#include "catalogue/messages/EntityDeletion.h"
#include "platform/entity/services/JMAppMgr.h"
#include "platform/event/MessageCatalogue.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/DeletionFixture.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/Seeds.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace backup_set_deletion_test {

using Statuses = std::vector<std::pair<uint32_t, std::string>>;

std::string text(unsigned long messageId) { return MessageCatalogue::render(messageId, ArgumentInfo()); }

RequestItems deleteBackupSet(unsigned long client, unsigned long type, unsigned long instance,
                             unsigned long backupSet) {
    RequestItems items;
    items.u32(itemId(Item::ClientEntry), client)
        .u32(itemId(Item::AgentEntry), type)
        .u32(itemId(Item::InstanceEntry), instance)
        .u32(itemId(Item::BackupSetEntry), backupSet)
        .u32(itemId(Item::Operation), 2);
    return items;
}

// alpha's File System agent, default instance: backup set 201 holds
// subclients 2010 (its default) and 2011; backup set 200 is its sibling.
const unsigned long kSet = 201;

class BackupSetDeletionTest : public DeletionFixture {
protected:
    Reply deleteSet(unsigned long set = kSet, uint32_t user = kAdmin, unsigned long type = kFileSystem) {
        return control("onControlBackupSet", deleteBackupSet(kAlpha, type, 0, set), user);
    }

    // A replication set 600 of alpha with pairs 6001 and 6002 in the given states.
    void seedReplicationSet(int first, int second) {
        seedAgent(5, 84);
        seedBackupSet(600, "replication");
        int state[] = {first, second};
        for (int p = 0; p < 2; ++p) {
            seedSubclient(5, 84, 1, 600, "pair-" + std::to_string(p)).id(6001 + p);
            sql("INSERT INTO APP_ScReplicationPair (pairId, propType, created, modified, intVal, stringVal) VALUES "
                "(?1, 1, 1, 0, ?2, '')",
                {6001 + p, state[p]});
        }
        sql("INSERT INTO APP_ConsistencyPoint (repSetId) VALUES (600)");
    }
};

TEST_F(BackupSetDeletionTest, RemovesOnlyTheBackupSetsRows) {
    sql("INSERT INTO JMBkpStats (jobId, halvornId, appId) VALUES (70, 2, 2011), (71, 2, 2001)");
    RowSnapshot before = RowSnapshot::take();
    EXPECT_EQ(statuses(deleteSet()), (Statuses{{1, ""}}));
    RowChanges changes = before.changesTo(RowSnapshot::take());
    for (const char* table : {"APP_Application", "APP_EntityContent", "APP_SubClientProp", "archFile"}) {
        EXPECT_EQ(changes.removedFrom(table).size(), 2u) << table << "\n" << changes.describe();
        for (const std::string& row : changes.removedFrom(table))
            EXPECT_NE(row.find("201"), std::string::npos) << table << ": " << row;
    }
    EXPECT_EQ(number("SELECT COUNT(*) FROM JMBkpStats"), 1);  // the sibling set's statistics stay
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_Application WHERE backupSet = 200"), 2);
    EXPECT_EQ(recordedAudits(), (std::vector<std::string>{
                                    "54000046 user 1 entity 4:33",
                                    "  550000CA 0 0 0x550000CA (alpha)",
                                    "  550000CE 0 0 0x550000CE (Windows File System)",
                                    "  550000D0 0 0 0x550000D0 (set-201)",
                                }));
    EXPECT_EQ(recordedEvents(), (std::vector<std::string>{
                                    "1 23000020 0 256 The backup set [set-201] was deleted.",
                                }));
}

TEST_F(BackupSetDeletionTest, FailuresAndRefusalsChangeNothing) {
    struct Case {
        const char* what;
        std::vector<const char*> setUp;
        uint32_t user;
        std::string reply;  // empty: the rights checker's own text
    } cases[] = {
        {"a subclient row cannot be removed late in the chain",
         {"CREATE TRIGGER keep BEFORE DELETE ON APP_Application WHEN OLD.id = 2011 BEGIN SELECT RAISE(ABORT, "
          "'kept'); END"},
         kAdmin,
         text(Msg::GUIMSG_DELETE_SOME_ARCH_DATA)},
        {"the indexing data cannot be deleted",
         {"DROP TRIGGER keep", "DELETE FROM APP_BackupSetName WHERE id = 201"},
         kAdmin,
         text(Msg::GUIMSG_ARCHMGR_FAILEDDELETEINDEXINGAF)},
        {"no rights", {}, kAlice, ""},
        {"a job of the backup set runs",
         {"INSERT INTO APP_BackupSetName (id, name, status) VALUES (201, 'set-201', 0)",
          "INSERT INTO JMJobInfo (jobId, halvornId) VALUES (50, 2)",
          "INSERT INTO JMJobStats (jobId, halvornId, appId) VALUES (50, 2, 2011)"},
         kAdmin,
         text(Msg::GUIMSG_APPMGR_DEL_BACKUPSET_JOBS)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* statement : c.setUp) sql(statement);
        expectRefusedUnchanged([&] { return deleteSet(kSet, c.user); }, c.reply);
    }
}

// The older SQL Server agent's records of a database go with its backup set,
// those of its sibling stay; records that cannot be read or removed refuse
// the deletion with the agent's text and change nothing.
TEST_F(BackupSetDeletionTest, SqlServerDatabaseRecordsGoWithTheBackupSet) {
    seedSqlDatabases();
    const auto deleteOrders = [&] { return deleteSet(700, kAdmin, kOlderSql); };
    const struct {
        const char* what;
        const char* setUp;
        const char* tearDown;
        std::string reply;
    } refusals[] = {
        {"the records cannot be read", "ALTER TABLE sqlDatabaseBackupSet RENAME TO keptSwitches",
         "ALTER TABLE keptSwitches RENAME TO sqlDatabaseBackupSet",
         "The SQL Server databases of backup set 700 could not be read: no such table: sqlDatabaseBackupSet"},
        {"a backup record cannot be removed",
         "CREATE TRIGGER keep BEFORE DELETE ON sqldbbackupinfo BEGIN SELECT RAISE(ABORT, 'kept'); END",
         "DROP TRIGGER keep", "The SQL Server records of backup set 700 could not be deleted: kept"},
        {"the database cannot be removed",
         "CREATE TRIGGER keep BEFORE DELETE ON sqlDatabase BEGIN SELECT RAISE(ABORT, 'kept'); END", "DROP TRIGGER keep",
         "The SQL Server records of backup set 700 could not be deleted: kept"},
    };
    for (const auto& c : refusals) {
        SCOPED_TRACE(c.what);
        sql(c.setUp);
        expectRefusedUnchanged(deleteOrders, c.reply);
        sql(c.tearDown);
    }
    EXPECT_EQ(statuses(deleteOrders()), (Statuses{{1, ""}}));
    // table: the rows of database 700 and of 701 left
    const std::map<std::string, std::pair<long long, long long>> left = {
        {"sqlDatabase", {0, 1}},
        {"sqlFileGroup", {0, 2}},
        {"sqlFile", {0, 2}},
        {"sqlFileSubClient", {0, 1}},
        {"sqlFileSubClientContent WHERE fileSubClientId = ?1 - 630", {0, 2}},
        {"sqlDatabaseBackupSet WHERE backupSetId = ?1", {0, 1}},
        {"sqldbbackupinfo WHERE dbId = ?1", {0, 2}},
        {"sqlfileBackupinfo WHERE sqlDBbackupinfoId IN (SELECT id FROM sqldbbackupinfo WHERE dbId = ?1)", {0, 2}},
        {"APP_Application WHERE backupSet = ?1", {0, 2}}};
    for (const auto& [table, rows] : left) {
        const std::string count = "SELECT COUNT(*) FROM " + table +
                                  (table.find(" WHERE ") == std::string::npos ? " WHERE databaseId = ?1" : "");
        EXPECT_EQ(number(count, {700}), rows.first) << table;
        EXPECT_EQ(number(count, {701}), rows.second) << table;
    }
}

// The job manager hears of each pair of a deleted set, after the commit.
TEST_F(BackupSetDeletionTest, ReplicationSets) {
    ClientPeer jobManager;
    jobManager.publish(JMAppMgr::kServiceHost, tempDir().file("platform.ini"));
    jobManager.on(JMAppMgr::kCompleteReplicationJob,
                  {ClientPeer::single(JMAppMgr::kCompleteReplicationJob + 1, ClientPeer::be32(0))});
    struct Case {
        const char* what;
        int first, second;
        std::vector<const char*> setUp;
        Statuses replies;
        std::vector<std::string> completedPairs;
    } cases[] = {
        {"a pair in state 3 refuses the whole set", 0, 3, {}, {{0, text(Msg::GUIMSG_APPMGR_DEL_FLR_SET_ABORT)}}, {}},
        {"a running job",
         0,
         6,
         {"INSERT INTO JMJobInfo (jobId, halvornId) VALUES (50, 2)",
          "INSERT INTO JMJobStats (jobId, halvornId, appId) VALUES (50, 2, 6002)"},
         {{0, text(Msg::GUIMSG_APPMGR_DEL_REPSET_JOBS)}},
         {}},
        {"pairs new and aborted go", 0, 6, {}, {{1, ""}}, {ClientPeer::be32(6001), ClientPeer::be32(6002)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        seedReplicationSet(c.first, c.second);
        for (const char* statement : c.setUp) sql(statement);
        RowSnapshot before = RowSnapshot::take();
        EXPECT_EQ(statuses(deleteSet(600, kAdmin, 84)), c.replies);
        std::vector<std::string> completed;  // the refusals come first: what the peer heard is this case's
        for (const PeerMessage& message : jobManager.received())
            if (message.messageType == JMAppMgr::kCompleteReplicationJob) completed.push_back(message.payload);
        EXPECT_EQ(completed, c.completedPairs);
        RowChanges changes = before.changesTo(RowSnapshot::take());
        if (c.replies[0].first == 0) {
            EXPECT_TRUE(changes.empty()) << changes.describe();
        } else {
            EXPECT_EQ(number("SELECT COUNT(*) FROM APP_Application WHERE backupSet = 600"), 0);
            EXPECT_EQ(number("SELECT COUNT(*) FROM APP_ConsistencyPoint"), 0);
            EXPECT_EQ(recordedAudits(), (std::vector<std::string>{
                                            "54000045 user 1 entity 4:84",
                                            "  550000CA 0 0 0x550000CA (alpha)",
                                            "  550000CE 0 0 0x550000CE ()",
                                        }));
            EXPECT_EQ(recordedEvents(), (std::vector<std::string>{
                                            "1 23000397 0 256 The replication set [replication] was deleted.",
                                        }));
        }
        for (const char* table : {"APP_JOVName WHERE appTypeId = 84", "APP_BackupSetName WHERE id = 600",
                                  "APP_Application WHERE backupSet = 600", "APP_ScReplicationPair",
                                  "APP_ConsistencyPoint", "JMJobInfo", "JMJobStats WHERE jobId = 50"})
            sql(std::string("DELETE FROM ") + table);
    }
    KZPlatformInfo::setSettingsFile("");
}

}  // namespace backup_set_deletion_test
