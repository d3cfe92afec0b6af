#include "catalogue/items/BackupSetProperties.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/ClientPurposeLists.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/Deletion.h"
#include "catalogue/items/SubclientEdit.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/services/KZFLRClientApi.h"
#include "platform/settings/KZGlobalParam.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/ReplicationFixture.h"
#include "tests/support/Seeds.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace consistency_points_backup_test {

constexpr unsigned long kSet = 20, kOtherClientSet = 40;

class ConsistencyPointsBackup : public ReplicationFixture {
protected:
    void SetUp() override {
        ReplicationFixture::SetUp();
        replicationSet(kSet, kWindowsDestination, "winset");
        // The source's Linux file-system agent with its default backup set.
        seedAgent(11, 29);
        seedBackupSet(60, "defaultBackupSet").status(8);
        seedSubclient(11, 29, 1, 60, "default").id(6000).status(8);
        // Another client whose only default backup set is of a database agent.
        seedClient(14, "other").host("other.lan");
        seedAgent(14, 84);
        seedAgent(14, 22);
        seedBackupSet(40, "theirs");
        seedBackupSet(70, "db").status(8);
        seedSubclient(14, 84, 1, 40, "default").id(4000).status(8);
        seedSubclient(14, 22, 1, 70, "default").id(7000).status(8);
        seedStoragePolicy(7, "Gold");
        seedStoragePolicy(8, "Silver");
        publishPeer(peer);
        peer.on(KZFLRClientApi::kChangeNotification,
                {ClientPeer::single(KZFLRClientApi::kChangeNotification + 1, ClientPeer::be32(0))});
        peer.on(KZFLRClientApi::kSetChangeNotification,
                {ClientPeer::single(KZFLRClientApi::kSetChangeNotification + 1, ClientPeer::be32(0))});
    }

    static Reply send(uint32_t policy, unsigned long set = kSet, uint32_t client = kSource, bool fanIn = false) {
        RequestItems items;
        const std::string record = std::string(reinterpret_cast<const char*>(&set), 4) + std::string(1, '\0');
        items.add(itemId(Item::BackupSetRename), record.data(), static_cast<uint32_t>(record.size()))
            .u32(itemId(Item::SourceClient), client)
            .u32(itemId(Item::SubclientAppType), 84)
            .u32(itemId(Item::HiddenBackupSet), fanIn ? 1 : 0);
        if (policy != 0) items.u32(itemId(Item::SubclientDataPolicy), policy);
        items.u32(itemId(Item::Operation), 3).add(itemId(Item::End), "", 0);
        return callLegacyItems("onMsgSetReplicationSets", items, kAdmin, kOpenSession).reply;
    }
    // The linked backup sets: "name policy", by id.
    static std::vector<std::string> linkedSets() {
        return column(
            "SELECT b.name || ' ' || a.dataArchGrpID FROM APP_BackupSetName b JOIN APP_Application a ON a.backupSet = "
            "b.id JOIN APP_BackupSetProp p ON p.componentNameId = b.id WHERE p.attrName = 'FS FileReplication "
            "RepSet' AND p.modified = 0 AND p.attrVal = '20' ORDER BY b.id");
    }
    static bool consistencyPointsFlag() {
        bool flag = false;
        FileReplicationBackupSet(kSet).getBackupConsistPointsFlag(flag);
        return flag;
    }

    ClientPeer peer;
};

TEST_F(ConsistencyPointsBackup, APolicyCreatesMovesAndUnlinksTheBackupSet) {
    struct Case {
        const char* what;
        uint32_t policy;
        std::vector<std::string> linked;
        bool flag;
        std::vector<std::string> alerts, audits;
        std::string outcome;  // the whole run
    };
    // The move's alert names the caller, the agent and the set; its audit
    // record the set's path and both policies.
    const std::vector<std::string> moveAlert = {"alert 3021 condition 7 user 1 agent 84 backup set 20", "  53000084"};
    const std::vector<std::string> moveAudit = {
        "54000009 user 1 entity 0:0",        "  550000CA 0 0 0x550000CA (source)", "  550000CE 0 0 0x550000CE ()",
        "  550000CF 0 0 0x550000CF ()",      "  550000D1 0 0 0x550000D1 (winset)", "  5500001A 0 0 0x5500001A (Gold)",
        "  5500001D 0 0 0x5500001D (Silver)"};
    const Case cases[] = {
        {"policy 0 without a linked set", 0, {}, false, {}, {}, R"(answer: [1 ]
rows: none
records: none
log:
error EvAppMgr::onMsgSetReplicationSets: Notified client [11] of RepSet [20] props changed [0x0], Adv [0x0]
)"},
        {"a policy creates the set", 7, {"_winset_20 7"}, true, {}, {}, R"(answer: [1 ]
rows:
+ APP_Application id=7001 clientId=11 appTypeId=29 instance=1 backupSet=71 appNumber=0 dataArchGrpID=7 logArchGrpID=7 refTime=0 modified=<time> subclientName=default subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=71 name=_winset_20 refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=2 componentNameId=71 attrName=FS FileReplication RepSet attrType=7 attrVal=20 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=3 componentNameId=20 attrName=Backup Consistency Points attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceName id=1 name=DefaultInstanceName refTime=0 modified=0 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=1 componentNameId=7001 attrName=NewIndexCycle attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records: none
log:
error EvAppMgr::onMsgSetReplicationSets: Notified client [11] of RepSet [20] props changed [0x0], Adv [0x0]
)"},
        {"another policy moves it", 8, {"_winset_20 8"}, true, moveAlert, moveAudit, R"(answer: [1 ]
rows:
- APP_Application id=7001 clientId=11 appTypeId=29 instance=1 backupSet=71 appNumber=0 dataArchGrpID=7 logArchGrpID=7 refTime=0 modified=<time> subclientName=default subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7001 clientId=11 appTypeId=29 instance=1 backupSet=71 appNumber=0 dataArchGrpID=8 logArchGrpID=8 refTime=0 modified=<time> subclientName=default subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_WorkQueue id=1 token=5 clientId=11 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x54000009 userId=1 text=0x54000009
  messageId=0x550000CA text=0x550000CA (source)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000CF text=0x550000CF ()
  messageId=0x550000D1 text=0x550000D1 (winset)
  messageId=0x5500001A text=0x5500001A (Gold)
  messageId=0x5500001D text=0x5500001D (Silver)
alert alertId=3021 condition=7 appTypeId=84 backupsetId=20 whomId=1 comments=Storage policy of the consistency-point backups changed
  eventMessageId=0x4A00003F commentMessageId=0x53000084 argumentType=14 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [0] agent [84] user [1] [Storage policy of the consistency-point backups changed]
error EvAppMgr::onMsgSetReplicationSets: Notified client [11] of RepSet [20] props changed [0x0], Adv [0x0]
)"},
        {"the same policy changes nothing", 8, {"_winset_20 8"}, true, {}, {}, R"(answer: [1 ]
rows: none
records: none
log:
error EvAppMgr::onMsgSetReplicationSets: Notified client [11] of RepSet [20] props changed [0x0], Adv [0x0]
)"},
        {"policy 0 unlinks it", 0, {}, false, {}, {}, R"(answer: [1 ]
rows:
- APP_BackupSetProp id=2 componentNameId=71 attrName=FS FileReplication RepSet attrType=7 attrVal=20 created=<time> modified=0 hjpId=0
- APP_BackupSetProp id=3 componentNameId=20 attrName=Backup Consistency Points attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=2 componentNameId=71 attrName=FS FileReplication RepSet attrType=7 attrVal=20 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=3 componentNameId=20 attrName=Backup Consistency Points attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=4 componentNameId=71 attrName=FS FileReplication RepSet attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=5 componentNameId=20 attrName=Backup Consistency Points attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records: none
log:
error EvAppMgr::onMsgSetReplicationSets: Notified client [11] of RepSet [20] props changed [0x0], Adv [0x0]
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        forgetRecords();
        const RowSnapshot before = RowSnapshot::take();
        const Reply reply = send(c.policy);
        // The answer's status record; its time differs from run to run.
        EXPECT_EQ(outcomeText("answer: [" + statusRecord(reply) + "]\n", before.changesTo(RowSnapshot::take())),
                  c.outcome);
        EXPECT_EQ(linkedSets(), c.linked);
        EXPECT_EQ(consistencyPointsFlag(), c.flag);
        EXPECT_EQ(recordedAlerts(), c.alerts);
        EXPECT_EQ(recordedAudits(), c.audits);
        EXPECT_EQ(recordedEvents(), std::vector<std::string>{});
    }
    // The unlinked backup set stays, and a policy links it again.
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_BackupSetName WHERE name = '_winset_20'"), 1);
    EXPECT_EQ(statusRecord(send(7)), "1 ");
    EXPECT_EQ(linkedSets(), (std::vector<std::string>{"_winset_20 7"}));
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_BackupSetName WHERE name = '_winset_20'"), 1);
}

TEST_F(ConsistencyPointsBackup, FanInNamingAndAClientWithoutAFileSystemAgent) {
    EXPECT_EQ(statusRecord(send(7, kSet, kSource, true)), "1 ");
    EXPECT_EQ(linkedSets(), (std::vector<std::string>{"_fan-in_20 7"}));
    EXPECT_EQ(statusRecord(send(7, kOtherClientSet, 14)),
              "0 Unable to configure Consistency Points Backup Set because there is no File System Morvane for "
              "client [14] [other].");
    // Without a policy there is nothing to configure.
    EXPECT_EQ(statusRecord(send(0, kOtherClientSet, 14)), "1 ");
}

// Each failure answers its own text in the status record; the set keeps
// the policy it had, with neither an audit record nor an alert comment.
TEST_F(ConsistencyPointsBackup, EachFailureAnswersItsTextAndKeepsThePolicy) {
    const long long subclients = number("SELECT COUNT(*) FROM APP_Application");
    const auto nothing = [] {};
    const auto linkedSubclient = [] {
        return number(
            "SELECT id FROM APP_Application WHERE backupSet = (SELECT id FROM APP_BackupSetName WHERE name "
            "= '_winset_20')");
    };
    const struct {
        const char* what;
        uint32_t policy;
        std::function<void()> arrange, undo;
        std::string status;
        std::vector<std::string> linked;
    } cases[] = {
        {"the subclient limit reached",
         7,
         [&] { ASSERT_EQ(KZGlobalParam().setMaximumSubclients(static_cast<unsigned long long>(subclients)), 0); },
         [] { ASSERT_EQ(KZGlobalParam().setMaximumSubclients(1000000), 0); },
         "0 Maximum number of subclients for this Rarazize has been reached.",
         {}},
        {"then a policy creates the set", 7, nothing, nothing, "1 ", {"_winset_20 7"}},
        {"the new policy's data sets of the subclient marked for aging",
         8,
         [&] {
             sql("INSERT INTO archGroupCopy (id, archGroupId) VALUES (880, 8)");
             sql("INSERT INTO SMCopyToRelationMap (SMRelationId, ArchGroupCopyId) VALUES (88, 880)");
             sql("INSERT INTO SMDataSetToSubClientMap (AppId, SMRelationId, Flags) VALUES (?1, 88, 256)",
                 {linkedSubclient()});
         },
         [] { sql("DELETE FROM SMDataSetToSubClientMap"); },
         "0 Subclient [default] cannot be reassociated: the data sets of its previous storage policy [Gold] are "
         "marked for aging. Please retry in about 30 minutes.",
         {"_winset_20 7"}},
        {"the linked subclient under another instance than the default",
         8,
         [&] { sql("UPDATE APP_Application SET instance = instance + 1000 WHERE id = ?1", {linkedSubclient()}); },
         [&] { sql("UPDATE APP_Application SET instance = instance - 1000 WHERE id = ?1", {linkedSubclient()}); },
         "0 Failed to configure Consistency Points Backups.",
         {"_winset_20 7"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        forgetRecords();
        c.arrange();
        EXPECT_EQ(statusRecord(send(c.policy)), c.status);
        c.undo();
        EXPECT_EQ(linkedSets(), c.linked);
        EXPECT_EQ(consistencyPointsFlag(), !c.linked.empty());
        EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
        EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
        // The data sets marked for aging are told in an event of their own.
        const std::string aging = "0 Subclient [default] cannot be reassociated";
        EXPECT_EQ(recordedEvents(), c.status.rfind(aging, 0) == 0
                                        ? std::vector<std::string>{"1 23000AE5 0 0 " + c.status.substr(2)}
                                        : std::vector<std::string>{});
    }
}

TEST_F(ConsistencyPointsBackup, AnUnknownPolicyIsRefusedBeforeTheConfiguration) {
    const Reply reply = send(99);
    ASSERT_TRUE(reply.hasStatus());
    EXPECT_EQ(reply.status(), 0u);
    EXPECT_TRUE(linkedSets().empty());
}

}  // namespace consistency_points_backup_test
