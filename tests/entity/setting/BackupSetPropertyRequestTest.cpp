#include "catalogue/PropertyChange.h"
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/BackupSetProperties.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/SubclientEdit.h"
#include "catalogue/messages/Common.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"
#include "tests/support/SubclientEditFixture.h"
#include "tests/support/WriteFaults.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace backup_set_property_request_test {

constexpr uint32_t kBob = 11;  // no rights on any client
constexpr uint32_t kDaily = 32;

class BackupSetPropertyRequestTest : public SubclientEditFixture {
protected:
    void SetUp() override {
        SubclientEditFixture::SetUp();
        seedBackupSet(32, "daily").status(8);
        seedSubclient(5, 33, 1, 32, "logs");
    }

    // A request on backup set `backupSet` of alpha's agent 33.
    static RequestItems forBackupSet(uint32_t backupSet, uint32_t appType = kFileSystem) {
        const uint32_t identity[5] = {2, kClient, appType, 0, backupSet};
        RequestItems items;
        items.u32(itemId(Item::PropertyRequest), PropertyChange::BackupSetProperties)
            .add(itemId(Item::BackupSetIdentity), identity, sizeof identity);
        return items;
    }
    static RequestItems renamed(RequestItems items, const std::string& name) {
        std::string value(4, '\0');
        value += name;
        value.push_back('\0');
        return items.add(itemId(Item::BackupSetRename), value.data(), static_cast<uint32_t>(value.size()));
    }
    static long long status(uint32_t backupSet) {
        return number("SELECT status FROM APP_BackupSetName WHERE id = " + std::to_string(backupSet));
    }
    static std::string backupSetProperty(uint32_t backupSet, const std::string& name) {
        const std::vector<std::string> values =
            column("SELECT attrVal FROM APP_BackupSetProp WHERE modified = 0 AND componentNameId = " +
                   std::to_string(backupSet) + " AND attrName = '" + name + "'");
        return values.empty() ? "" : values[0];
    }
    // The backup set's change alert with its comments, as recordedAlerts()
    // reads it; none without a comment.
    static std::vector<std::string> changeAlert(std::vector<std::string> comments) {
        if (!comments.empty()) comments.insert(comments.begin(), "alert 3020 condition 7 user 1");
        return comments;
    }
    static std::vector<std::string> auditEntries() {
        return column(
            "SELECT printf('%X', p.messageId) FROM EvGuiAuditParams p JOIN EvGuiAudits a ON a.recordKey = "
            "p.auditKey WHERE a.operation = 1409286420 ORDER BY a.id, p.position");
    }
};

// Each item changes one property of the named backup set and is recorded
// once on the alert and the audit; the end item writes what was staged.
TEST_F(BackupSetPropertyRequestTest, ItemsChangeTheNamedBackupSet) {
    const std::string client = "550000CA", agent = "550000CE", set = "550000D0";
    struct Case {
        const char* name;
        RequestItems items;
        std::vector<std::string> comments, audit;
        const char* property;
        const char* value;
    };
    const Case cases[] = {
        {"rename and description",
         renamed(forBackupSet(kWeekly), "monthly")
             .text(itemId(Item::Description), "long keep")
             .u32(itemId(Item::End), 0),
         {"  530001DC [weekly] [monthly]", "  55000201 [] [long keep]"},
         {client, agent, set, "530001DC", "55000201"},
         "UserDescription",
         "long keep"},
        {"the same name and description change nothing",
         renamed(forBackupSet(kWeekly), "monthly").text(itemId(Item::Description), "long keep"),
         {},
         {},
         nullptr,
         nullptr},
        {"flag word: my backup set, change journal and the wildcard content",
         forBackupSet(kWeekly).u32(itemId(Item::BackupSetFlags), 0x40 | 0x01 | 0x800).u32(itemId(Item::End), 0),
         {"  530001CB [0]", "  530001CF [0]", "  5300035A [monthly]"},
         {client, agent, set, "530001CB", "530001CF", "5300035A"},
         "UseChangeJournal",
         "1"},
        {"decompression on, then off",
         forBackupSet(kWeekly)
             .u32(itemId(Item::DecompressData), 1)
             .u32(itemId(Item::DecompressData), 2)
             .u32(itemId(Item::End), 0),
         {"  530001D5 [0]"},
         {client, agent, set, "530001D5"},
         "DecompressData",
         "1"},
        {"fan-in moves to the named set",
         forBackupSet(kWeekly).add(itemId(Item::FanInBackupSet), "", 0).u32(itemId(Item::End), 0),
         {"  530003D7 [0]"},
         {client, agent, set, "530003D7"},
         "FanInBackupSet",
         "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LegacyAnswer answer = send(c.items);
        EXPECT_TRUE(edited(answer)) << answer.reply.statusText();
        EXPECT_EQ(recordedAlerts(), changeAlert(c.comments));
        EXPECT_EQ(auditEntries(), c.audit);
        if (c.property) {
            EXPECT_EQ(backupSetProperty(kWeekly, c.property), c.value);
        }
        forgetAuditsAndAlerts();
    }
    EXPECT_EQ(column("SELECT name FROM APP_BackupSetName WHERE id = 31"), std::vector<std::string>{"monthly"});
}

// The default moves from one backup set to another in one step: the target
// is set whatever its held object said, the others are cleared.
TEST_F(BackupSetPropertyRequestTest, DefaultMovesToTheNamedBackupSet) {
    ASSERT_TRUE(edited(send(forBackupSet(kWeekly).u32(itemId(Item::MakeDefaultBackupSet), 1))));
    EXPECT_EQ(status(kWeekly) & 8, 8);
    EXPECT_EQ(status(kDaily) & 8, 0);
    EXPECT_EQ(recordedAlerts(), changeAlert({"  530001DD [0]"}));
    forgetAuditsAndAlerts();

    ASSERT_TRUE(edited(send(forBackupSet(kWeekly).u32(itemId(Item::MakeDefaultBackupSet), 1))));
    EXPECT_EQ(status(kWeekly) & 8, 8);
    EXPECT_EQ(recordedAlerts(), std::vector<std::string>{}) << "already the default";
}

// Refusals: rights on the resolved backup set, a backup set without any
// subclient, a name longer than the request's buffer; none changes anything.
TEST_F(BackupSetPropertyRequestTest, RefusedRequestsChangeNothing) {
    LegacyAnswer answer = send(renamed(forBackupSet(kWeekly), "other"), kBob);
    ASSERT_TRUE(answer.reply.hasStatus());
    EXPECT_EQ(answer.reply.status(), 0u);
    EXPECT_EQ(answer.reply.statusText().substr(0, 10), "User [bob]");

    seedBackupSet(33, "empty");
    answer = send(renamed(forBackupSet(33), "other"));
    ASSERT_TRUE(answer.reply.hasStatus());
    EXPECT_EQ(answer.reply.status(), 0u);

    answer = send(renamed(forBackupSet(kWeekly), std::string(2048, 'n')));
    ASSERT_TRUE(answer.reply.hasStatus());
    EXPECT_EQ(answer.reply.status(), 0u);
    EXPECT_EQ(column("SELECT name FROM APP_BackupSetName WHERE id = 31"), std::vector<std::string>{"weekly"});
}

// Decompression switched on with exactly 1 makes the next backup of every
// subclient of a NetWare backup set a full one; 2 switches it on and keeps
// the reference times.
TEST_F(BackupSetPropertyRequestTest, DecompressionOnWithOneForcesFullBackups) {
    constexpr uint32_t kNetware = 12, kVolumes = 34;
    sql("INSERT INTO APP_jOVType (type, name) VALUES (12, 'NetWare File System')");
    seedAgent(5, 12);
    seedBackupSet(34, "volumes");
    seedSubclient(5, 12, KZ_DEFAULT_INSTANCE_ID, 34, "sys");
    seedSubclient(5, 12, KZ_DEFAULT_INSTANCE_ID, 34, "data");
    const std::vector<std::string> ids = column("SELECT id FROM APP_Application WHERE backupSet = 34 ORDER BY id");
    const auto times = [&] {
        for (const std::string& id : ids)
            sql("INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, modified) VALUES "
                "(?1, 'BackupTime:1', 7, '1700000000', 0), (?1, 'BackupTime:2', 7, '1700000100', 0)",
                {std::stoll(id)});
    };
    const auto timesLeft = [&] {
        return number("SELECT count(*) FROM APP_SubClientProp WHERE attrName LIKE 'BackupTime:%' AND modified = 0");
    };
    const auto decompress = [&](uint32_t value) {
        return send(
            forBackupSet(kVolumes, kNetware).u32(itemId(Item::DecompressData), value).u32(itemId(Item::End), 0));
    };
    times();
    ASSERT_TRUE(edited(decompress(2)));
    EXPECT_EQ(backupSetProperty(kVolumes, "DecompressData"), "1");
    EXPECT_EQ(timesLeft(), 4);

    ASSERT_TRUE(edited(decompress(0)));
    ASSERT_TRUE(edited(decompress(1)));
    EXPECT_EQ(backupSetProperty(kVolumes, "DecompressData"), "1");
    EXPECT_EQ(timesLeft(), 0);
    EXPECT_EQ(column("SELECT DISTINCT attrVal FROM APP_SubClientProp WHERE attrName = 'ReasonForClearBackupTime' AND "
                     "modified = 0"),
              std::vector<std::string>{"5"});
}

// The discovery content of an Exchange mailbox backup set: each flag of the
// word set where it differs, discovery on; a word of 0 clears them and
// switches discovery off.
TEST_F(BackupSetPropertyRequestTest, DiscoveryContentOfAMailboxBackupSet) {
    constexpr uint32_t kMailbox = 8, kMailboxSet = 35;
    sql("INSERT INTO APP_jOVType (type, name) VALUES (8, 'Exchange Mailbox')");
    seedAgent(5, 8);
    seedBackupSet(35, "mailboxes");
    seedSubclient(5, 8, KZ_DEFAULT_INSTANCE_ID, 35, "default");
    const auto discovery = [&](uint32_t word) {
        return send(
            forBackupSet(kMailboxSet, kMailbox).u32(itemId(Item::DiscoveryFlags), word).u32(itemId(Item::End), 0));
    };
    ASSERT_TRUE(edited(discovery(0x200000 | 0x800000)));
    EXPECT_EQ(backupSetProperty(kMailboxSet, "StorageGrpForDiscContent"), "1");
    EXPECT_EQ(backupSetProperty(kMailboxSet, "EnableDiscovery"), "1");
    EXPECT_EQ(recordedAlerts(), changeAlert({"  530001DE [0]", "  530001E0 [0]", "  530001D3 [0]"}));
    forgetAuditsAndAlerts();

    ASSERT_TRUE(edited(discovery(0)));
    EXPECT_EQ(backupSetProperty(kMailboxSet, "StorageGrpForDiscContent"), "0");
    EXPECT_EQ(backupSetProperty(kMailboxSet, "EnableDiscovery"), "0");
    EXPECT_EQ(recordedAlerts(), changeAlert({"  530001DF [0]", "  530001E1 [0]", "  530001D4 [0]"}));
}

// The Db2 index storage policy moves the log policy of every live subclient
// of the backup set in one transaction; deleted and uninstalled subclients
// keep theirs; the same policy again changes nothing.
TEST_F(BackupSetPropertyRequestTest, Db2IndexPolicyMovesTheLiveSubclients) {
    constexpr uint32_t kDb2 = 37, kInstance = 45, kSample = 36;
    sql("INSERT INTO APP_jOVType (type, name) VALUES (37, 'DB2')");
    seedAgent(5, 37);
    seedInstance(45, "db2inst1");
    seedBackupSet(36, "SAMPLE");
    seedSubclient(5, 37, 45, 36, "default").dataPolicy(1).logPolicy(1);
    seedSubclient(5, 37, 45, 36, "gone").status(4).dataPolicy(1).logPolicy(1);
    seedSubclient(5, 37, 45, 36, "removed").dataPolicy(1).logPolicy(1);
    sql("INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, modified) SELECT id, "
        "'Uninstalled', 1, '1', 0 FROM APP_Application WHERE subclientName = 'removed'");
    const auto request = [&] {
        const uint32_t identity[5] = {2, kClient, kDb2, kInstance, kSample};
        RequestItems items;
        items.u32(itemId(Item::PropertyRequest), PropertyChange::BackupSetProperties)
            .add(itemId(Item::BackupSetIdentity), identity, sizeof identity)
            .u32(itemId(Item::Db2ArchiveGroup), 3)
            .u32(itemId(Item::End), 0);
        return send(items);
    };
    const auto logPolicies = [] {
        return column(
            "SELECT subclientName || '=' || logArchGrpID FROM APP_Application WHERE backupSet = 36 ORDER BY id");
    };
    ASSERT_TRUE(edited(request()));
    EXPECT_EQ(logPolicies(), (std::vector<std::string>{"default=3", "gone=1", "removed=1"}));
    unsigned long policy = 0;
    ASSERT_EQ(DB2DatabaseBackupSet(kSample).getDefaultIndexSP(policy), 0);
    EXPECT_EQ(policy, 3u);
    EXPECT_EQ(recordedAlerts(), changeAlert({"  530001E4 [Default Policy] [Gold Policy]"}));
    forgetAuditsAndAlerts();

    ASSERT_TRUE(edited(request()));
    EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
}

// A write that fails fails the request: the default moved by the item
// before it stays and is recorded; the rename, the description and the
// flags staged for the end item are stored by none of its writes and named
// by no record.
TEST_F(BackupSetPropertyRequestTest, AFailedWriteFailsTheRequestAndRecordsOnlyWhatWasStored) {
    const RequestItems request = renamed(forBackupSet(kWeekly).u32(itemId(Item::MakeDefaultBackupSet), 1), "monthly")
                                     .text(itemId(Item::Description), "long keep")
                                     .u32(itemId(Item::BackupSetFlags), 0x40 | 0x01)
                                     .u32(itemId(Item::End), 0);
    constexpr int kEndItemWrites = 3;  // the description and the two flags
    const std::string failed = EvEvent().evPrintf(Msg::BackupSetPropertiesNotSet);
    struct Case {
        WriteFault fault;
        std::vector<std::string> changed, comments, audit;
    };
    const std::vector<std::string> kept = {"APP_BackupSetName", "EvAlertComments", "EvAlerts", "EvGuiAuditParams",
                                           "EvGuiAudits"};
    const std::vector<std::string> keptAudit = {"550000CA", "550000CE", "550000D0", "530001DD"};
    std::vector<Case> cases;
    for (FaultAt at : {FaultAt::First, FaultAt::Middle, FaultAt::Last})
        cases.push_back({WriteFault::at(at, "APP_BackupSetProp", kEndItemWrites), kept, {"  530001DD [0]"}, keptAudit});
    cases.push_back({WriteFault::heldLock(), {}, {}, {}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault.name);
        sql("UPDATE APP_BackupSetName SET status = 8 WHERE id = 32");
        sql("UPDATE APP_BackupSetName SET status = 0 WHERE id = 31");
        const auto [answer, changes] = changesUnderFault(c.fault, dbPath(), [&] { return send(request); });
        ASSERT_TRUE(answer.reply.hasStatus());
        EXPECT_EQ(answer.reply.status(), 0u);
        EXPECT_EQ(answer.reply.statusText(), failed);
        EXPECT_EQ(changes.tables(), c.changed) << changes.describe();
        EXPECT_EQ(column("SELECT name FROM APP_BackupSetName WHERE id = 31"), std::vector<std::string>{"weekly"});
        EXPECT_EQ(backupSetProperty(kWeekly, "UserDescription"), "");
        EXPECT_EQ(recordedAlerts(), changeAlert(c.comments));
        EXPECT_EQ(auditEntries(), c.audit);
        forgetAuditsAndAlerts();
    }
}

// An item whose own writes fail takes them back alone, on its own road: the
// default stays where it was (its clear or its set refused), the Db2 policy
// and the subclients' log policies too; nothing is recorded.
TEST_F(BackupSetPropertyRequestTest, AFailingItemTakesBackItsOwnWrites) {
    sql("INSERT INTO APP_jOVType (type, name) VALUES (37, 'DB2')");
    seedAgent(5, 37);
    seedInstance(45, "db2inst1");
    seedBackupSet(36, "SAMPLE");
    seedSubclient(5, 37, 45, 36, "default").dataPolicy(1).logPolicy(1);
    const uint32_t db2Identity[5] = {2, kClient, 37, 45, 36};
    RequestItems db2;
    db2.u32(itemId(Item::PropertyRequest), PropertyChange::BackupSetProperties)
        .add(itemId(Item::BackupSetIdentity), db2Identity, sizeof db2Identity)
        .u32(itemId(Item::Db2ArchiveGroup), 3)
        .u32(itemId(Item::End), 0);
    struct Case {
        const char* what;
        RequestItems request;
        WriteFault fault;
        const char* logged;  // the failing road's line
    };
    const Case cases[] = {
        {"the other's flag cleared",
         forBackupSet(kWeekly).u32(itemId(Item::MakeDefaultBackupSet), 1),
         {"APP_BackupSetName write 1", "APP_BackupSetName", 1},
         "Error on clearDefaultBackupSet"},
        {"the target's flag set",
         forBackupSet(kWeekly).u32(itemId(Item::MakeDefaultBackupSet), 1),
         {"APP_BackupSetName write 3", "APP_BackupSetName", 3},  // the other's clear writes two
         "Error on setDefaultBackupSet"},
        {"the Db2 policy stored", db2, {"APP_BackupSetProp write 1", "APP_BackupSetProp", 1}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EvLogCapture capture;
        const auto [answer, changes] = changesUnderFault(c.fault, dbPath(), [&] { return send(c.request); });
        EXPECT_FALSE(edited(answer));
        EXPECT_TRUE(capture.contains(c.logged));
        EXPECT_EQ(changes.tables(), std::vector<std::string>{}) << changes.describe();
        EXPECT_EQ(status(kDaily) & 8, 8);
        EXPECT_EQ(status(kWeekly) & 8, 0);
        EXPECT_EQ(column("SELECT logArchGrpID FROM APP_Application WHERE backupSet = 36"),
                  std::vector<std::string>{"1"});
        EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
        EXPECT_FALSE(capture.contains("left open")) << "every road ends its transaction itself";
    }
}

// A request whose changes cannot be committed fails, with no change, alert
// or audit left.
TEST_F(BackupSetPropertyRequestTest, ACommitThatFailsFailsTheRequest) {
    const RequestItems request = renamed(forBackupSet(kWeekly).u32(itemId(Item::MakeDefaultBackupSet), 1), "monthly")
                                     .text(itemId(Item::Description), "long keep")
                                     .u32(itemId(Item::End), 0);
    const RowSnapshot before = RowSnapshot::take();
    LegacyAnswer answer;
    {
        const FailingCommit failing;
        answer = send(request);
    }
    ASSERT_TRUE(answer.reply.hasStatus());
    EXPECT_EQ(answer.reply.status(), 0u);
    EXPECT_EQ(answer.reply.statusText(), EvEvent().evPrintf(Msg::BackupSetPropertiesNotSet));
    const RowChanges changes = before.changesTo(RowSnapshot::take());
    EXPECT_TRUE(changes.empty()) << changes.describe();
}

// A name of up to 2,043 characters is stored whole and read back whole; a
// longer one is refused before anything is written.
TEST_F(BackupSetPropertyRequestTest, LongNamesAreStoredWhole) {
    struct Case {
        size_t length;
        bool stored;
    };
    const Case cases[] = {{256, true}, {257, true}, {1024, true}, {2043, true}, {2044, false}};
    char letter = 'a';
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        const std::string name(c.length, letter++);
        const std::string stored = column("SELECT name FROM APP_BackupSetName WHERE id = 31")[0];
        const LegacyAnswer answer = send(renamed(forBackupSet(kWeekly), name).u32(itemId(Item::End), 0));
        EXPECT_EQ(edited(answer), c.stored) << answer.reply.statusText();
        const std::string now = column("SELECT name FROM APP_BackupSetName WHERE id = 31")[0];
        EXPECT_EQ(now, c.stored ? name : stored);
        BackupSet set(kWeekly);
        ASSERT_EQ(set.lookup(), 0);
        std::string read;
        ASSERT_EQ(set.getBackupSetName(read), 0);
        EXPECT_EQ(read, now);
        EXPECT_EQ(recordedAlerts(),
                  changeAlert(c.stored ? std::vector<std::string>{"  530001DC [" + stored + "] [" + name + "]"}
                                       : std::vector<std::string>{}));
        forgetAuditsAndAlerts();
    }
}

}  // namespace backup_set_property_request_test
