#include "catalogue/items/AgentPages.h"
#include "catalogue/items/AgentTypeProperties.h"
#include "catalogue/items/ArchivingLookups.h"
#include "catalogue/items/ClientReplies.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/Deletion.h"
#include "catalogue/items/SubclientPolicies.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/EntitySetting.h"
#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/stores/SubclientPolicyStore.h"
#include "platform/event/EvEvent.h"
#include "tests/support/Outcome.h"
#include "tests/support/ReadFaults.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RequestFaults.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/SealedConsole.h"
#include "tests/support/SubclientEditFixture.h"
#include "tests/support/WriteFaults.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace subclient_policy_request_test {

constexpr uint32_t kAlice = 10;  // agent management on client alpha only, and the policy editor of gold
constexpr uint32_t kBob = 11;    // no rights
constexpr uint32_t kCreate = 1, kDelete = 2, kModify = 3, kClone = 115;
constexpr uint32_t kOtherSet = 23;  // beta's backup set

// A run's outcome with a time item's bytes read as its stable name, as its number is.
std::string withStableTimes(const std::string& outcome) {
    static const std::regex kTimeBytes(": [^\n]* \\(<time>\\)");
    return std::regex_replace(outcome, kTimeBytes, ": <time>");
}

// The policies' client with the owner role; alpha's backup set "weekly" (31)
// and beta's "beta-set" (23) may follow policies.
class SubclientPolicyRequestTest : public SubclientEditFixture {
protected:
    void SetUp() override {
        SubclientEditFixture::SetUp();
        addPolicyClient();
        addPolicyOwnerRole();
    }

    static RequestItems policy(uint32_t number, const std::string& name) {
        std::string record(reinterpret_cast<const char*>(&number), 4);
        record += name;
        record.push_back('\0');
        RequestItems items;
        const uint32_t header[3] = {2, 0, 0};
        items.add(itemId(Item::SubclientPolicy), record.data(), static_cast<uint32_t>(record.size()))
            .add(itemId(Item::AppTypeHeader), header, sizeof header);
        return items;
    }
    static RequestItems& backupSet(RequestItems& items, ItemId item, uint32_t claimedClient, uint32_t set) {
        const uint32_t record[8] = {0, 2, claimedClient, kFileSystem, 1, set, 0, 0};
        return items.add(itemId(item), record, sizeof record);
    }
    LegacyAnswer sendPolicy(const RequestItems& items, uint32_t user = kAdmin) {
        return m_console.send("onMsgSetSubclientPolicy", items, user, kOpenSession);
    }
    // The policy number of the reply stream, 0 for a failure status.
    static uint32_t answered(const LegacyAnswer& answer) {
        if (answer.reply.hasStatus()) {
            ADD_FAILURE() << "failure: " << answer.reply.statusText();
            return 0;
        }
        EXPECT_TRUE(answer.reply.ended());
        return answer.reply.item(itemId(Item::Status)).u32();
    }
    uint32_t create(const std::string& name, uint32_t user = kAdmin) {
        RequestItems items = policy(0, name);
        items.u32(itemId(Item::SubclientPolicyAgentType), kFileSystem)
            .text(itemId(Item::Description), "nightly")
            .u32(itemId(Item::Operation), kCreate)
            .u32(itemId(Item::End), 0);
        return answered(sendPolicy(items, user));
    }
    static std::string policyName(uint32_t id) {
        const std::vector<std::string> names =
            column("SELECT name FROM APP_BackupSetName WHERE id = " + std::to_string(id));
        return names.empty() ? "" : names[0];
    }
    static int following(uint32_t backupSet) {
        int policyId = 0;
        BackupSet(backupSet).getSubclientPolicyId(policyId);
        return policyId;
    }

    SealedConsole m_console;
};

// Create records the creator and the owner's role; clone carries the new
// number; a taken name is refused; delete goes with its security rows.
TEST_F(SubclientPolicyRequestTest, CreatesClonesAndDeletesPolicies) {
    const uint32_t gold = create("gold");
    ASSERT_NE(gold, 0u);
    EXPECT_EQ(policyName(gold), "gold");
    std::string description;
    BackupSet(gold).getUserDescritpion(description);
    EXPECT_EQ(description, "nightly");
    int agentType = 0;
    SubclientPolicy(gold).getSubclientPolicyjOVType(agentType);
    EXPECT_EQ(agentType, static_cast<int>(kFileSystem));
    EXPECT_EQ(number("SELECT count(*) FROM UMEntityCreators WHERE userId = 1 AND id4 = " + std::to_string(gold)), 1);

    const LegacyAnswer taken = sendPolicy(policy(0, "gold")
                                              .u32(itemId(Item::SubclientPolicyAgentType), kFileSystem)
                                              .u32(itemId(Item::Operation), kCreate));
    ASSERT_TRUE(taken.reply.hasStatus());
    EXPECT_EQ(taken.reply.statusText(), (EvEvent() << "gold").evPrintf(Msg::SubclientPolicyNameExists));

    const uint32_t silver = answered(sendPolicy(policy(gold, "silver").u32(itemId(Item::Operation), kClone)));
    ASSERT_NE(silver, 0u);
    EXPECT_NE(silver, gold);
    EXPECT_EQ(policyName(silver), "silver");
    BackupSet(silver).getUserDescritpion(description);
    EXPECT_EQ(description, "nightly");

    EXPECT_EQ(answered(sendPolicy(policy(silver, "silver").u32(itemId(Item::Operation), kDelete))), 1u);
    EXPECT_EQ(policyName(silver), "");
    EXPECT_FALSE(SubclientPolicyStore::exists(silver, nullptr));
    EXPECT_EQ(number("SELECT count(*) FROM UMRoleAssociations WHERE backupsetId = " + std::to_string(silver)), 0);

    // An operation of no kind does nothing and is still answered.
    EXPECT_EQ(answered(sendPolicy(policy(gold, "gold").u32(itemId(Item::Operation), 7))), 1u);
    EXPECT_EQ(policyName(gold), "gold");
}

// A new policy commits with its creator and owner records or not at all,
// also when the process is killed.
TEST_F(SubclientPolicyRequestTest, ANewPolicyIsStoredWholeOrNotAtAll) {
    RequestItems creation = policy(0, "gold");
    creation.u32(itemId(Item::SubclientPolicyAgentType), kFileSystem)
        .text(itemId(Item::Description), "nightly")
        .u32(itemId(Item::Operation), kCreate)
        .u32(itemId(Item::End), 0);
    RequestFaults faults([&] { return sendPolicy(creation).reply.hasStatus(); });
    const RequestRun whole = expectWholeOrNothing(faults);
    for (const char* table : {"APP_BackupSetName", "APP_BackupSetProp", "UMEntityCreators"})
        EXPECT_FALSE(whole.changes.addedTo(table).empty()) << table << "\n" << whole.changes.describe();
}

// A caller without the right to create is told who lacks which right where
// (the user as the envelope names it).
TEST_F(SubclientPolicyRequestTest, TheCreateRefusalNamesTheUserTheRightAndTheHalvorn) {
    const LegacyAnswer refused = sendPolicy(policy(0, "gold")
                                                .u32(itemId(Item::SubclientPolicyAgentType), kFileSystem)
                                                .u32(itemId(Item::Operation), kCreate),
                                            kBob);
    ASSERT_TRUE(refused.reply.hasStatus());
    EXPECT_EQ(refused.reply.statusText(),
              "User [admin] does not have the [Create Subclient Policy] permission on the [Halvorn].");
    EXPECT_EQ(policyName(1), "");
}

// Rename and description need permission 175; attaching and releasing need
// 177 from an earlier modify and the caller's rights on the backup set's own
// client, whatever client the item names.
TEST_F(SubclientPolicyRequestTest, ModifiesAndAssociatesBackupSets) {
    const uint32_t gold = create("gold");
    ASSERT_NE(gold, 0u);
    sql("INSERT INTO UMRoles (id, name, permissionsString) VALUES (40, 'Policy Editor', '175,177')");
    sql("INSERT INTO UMRoleAssociations (userId, roleId, halvornId, clientId, appTypeId, instanceId, backupsetId) "
        "VALUES (10, 40, 2, 2, 1030, 1, ?1)",
        {gold});
    struct Case {
        const char* name;
        RequestItems items;
        uint32_t user;
        bool done;
        const char* storedName;
        int weeklyFollows, otherFollows;
        long long changeAudits;  // the audit records of a change the request wrote
        const char* outcome;     // the run whole
    };
    RequestItems attach = policy(gold, "gold");
    attach.text(itemId(Item::Description), "nightly").u32(itemId(Item::Operation), kModify);
    backupSet(attach, Item::AssociatedBackupSet, kClient, kWeekly).u32(itemId(Item::End), 0);
    RequestItems beforeModify = policy(gold, "gold");
    backupSet(beforeModify, Item::AssociatedBackupSet, kClient, kWeekly);
    RequestItems foreign = policy(gold, "gold");
    foreign.text(itemId(Item::Description), "nightly").u32(itemId(Item::Operation), kModify);
    backupSet(foreign, Item::AssociatedBackupSet, kClient, kOtherSet).u32(itemId(Item::End), 0);
    RequestItems release = policy(gold, "gold");
    release.text(itemId(Item::Description), "nightly").u32(itemId(Item::Operation), kModify);
    backupSet(release, Item::DisassociatedBackupSet, kClient, kWeekly).u32(itemId(Item::End), 0);
    RequestItems rename = policy(gold, "platinum");
    rename.u32(itemId(Item::Operation), kModify).u32(itemId(Item::End), 0);
    RequestItems unchanged = policy(gold, "platinum");
    unchanged.u32(itemId(Item::Operation), kModify).u32(itemId(Item::End), 0);
    const Case cases[] = {
        {"attach before a modify is refused", beforeModify, kAdmin, false, "gold", 0, 0, 0, R"(answer: legacy, result 0
status code 0 request 0x29: User [admin] does not have the [Edit Subclient Policy Associations] permission on [gold] [Subclient Policy].
rows: none
records: none
log:
error EvAppMgr::onMsgSetSubclientPolicy: User [admin] doesn't have [Edit Subclient Policy Associations] permission on [gold] [Subclient Policy].
)"},
        {"attach after the modify", attach, kAdmin, true, "gold", static_cast<int>(gold), 0, 1,
         R"(answer: legacy, result 0
items type 1024 request 0x29
  2051 Status: \x01\x00\x00\x00 (1)
  15978 BackupSetModifiedTime: <time>
end type 1024 request 0x29
rows:
- APP_BackupSetName id=31 name=weekly refTime=0 modified=1700000000 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=31 name=weekly refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=5 componentNameId=31 attrName=Associated subclient Policy attrType=7 attrVal=32 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000090 userId=1 text=0x54000090
  messageId=0x55000112 text=Subclient policy gold
  messageId=0x5500040C text=Backup set weekly of client alpha follows the subclient policy
)"},
        {"a backup set of a client out of the caller's rights", foreign, kAlice, false, "gold", static_cast<int>(gold),
         0, 0, R"(answer: legacy, result 0
status code 0 request 0x29: User [alice] does not have the right to [Agent Management] on [Client [6] Agent [33] Instance [1] Backup set [23]]
rows: none
records:
alert alertId=1020 condition=12 whomId=10 comment=User [alice] does not have the right to [Agent Management] on [Client [6] Agent [33] Instance [1] Backup set [23]]
log:
error EvAppMgr::onMsgSetSubclientPolicy: User [alice] does not have the right to [Agent Management] on [Client [6] Agent [33] Instance [1] Backup set [23]]
error EvAlertEx: Alert [1020] condition [12] client [0] agent [0] user [10] []
)"},
        {"release", release, kAdmin, true, "gold", 0, 0, 1, R"(answer: legacy, result 0
items type 1024 request 0x29
  2051 Status: \x01\x00\x00\x00 (1)
  15978 BackupSetModifiedTime: <time>
end type 1024 request 0x29
rows:
- APP_BackupSetProp id=5 componentNameId=31 attrName=Associated subclient Policy attrType=7 attrVal=32 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=5 componentNameId=31 attrName=Associated subclient Policy attrType=7 attrVal=32 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=6 componentNameId=31 attrName=Associated subclient Policy attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000090 userId=1 text=0x54000090
  messageId=0x55000112 text=Subclient policy gold
  messageId=0x5500040D text=Backup set weekly of client alpha no longer follows the subclient policy
)"},
        {"rename without 175", rename, kBob, false, "gold", 0, 0, 0, R"(answer: legacy, result 0
status code 0 request 0x29: User [admin] does not have the [Edit Subclient Policy] permission on [gold] [Subclient Policy].
rows: none
records: none
log:
error EvAppMgr::onMsgSetSubclientPolicy: User [admin] doesn't have [Edit Subclient Policy] permission on [gold] [Subclient Policy].
)"},
        {"rename, the description cleared", rename, kAdmin, true, "platinum", 0, 0, 1, R"(answer: legacy, result 0
items type 1024 request 0x29
  2051 Status: \x01\x00\x00\x00 (1)
  15978 BackupSetModifiedTime: <time>
end type 1024 request 0x29
rows:
- APP_BackupSetName id=32 name=gold refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=32 name=platinum refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_BackupSetProp id=4 componentNameId=32 attrName=UserDescription attrType=1 attrVal=nightly created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=4 componentNameId=32 attrName=UserDescription attrType=1 attrVal=nightly created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=7 componentNameId=32 attrName=UserDescription attrType=1 attrVal= created=<time> modified=0 hjpId=0
records:
audit operation=0x54000090 userId=1 text=0x54000090
  messageId=0x55000112 text=Subclient policy platinum
  messageId=0x55000113 text=Subclient policy renamed from gold to platinum
alert alertId=1020 condition=7 whomId=1 comments=The subclient policy was renamed to platinum from gold.
  eventMessageId=0x4A00003F commentMessageId=0x530000A1 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000A1 argumentType=11 sequence=1 text=platinum
  eventMessageId=0x4A00003F commentMessageId=0x530000A1 argumentType=11 sequence=1 text=gold
log:
error EvAlertEx: Alert [1020] condition [7] client [0] agent [0] user [1] [The subclient policy was renamed to platinum from gold.]
)"},
        {"a modify that changes nothing", unchanged, kAdmin, true, "platinum", 0, 0, 0, R"(answer: legacy, result 0
items type 1024 request 0x29
  2051 Status: \x01\x00\x00\x00 (1)
  15978 BackupSetModifiedTime: <time>
end type 1024 request 0x29
rows: none
records: none
)"},
    };
    const auto changeAudits = [] { return count("EvGuiAudits", "operation = " + std::to_string(0x54000090)); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const long long auditsBefore = changeAudits();
        const RowSnapshot before = RowSnapshot::take();
        const LegacyAnswer answer = sendPolicy(c.items, c.user);
        EXPECT_EQ(withStableTimes(outcomeText(legacyAnswerText(answer.result, answer.reply),
                                              before.changesTo(RowSnapshot::take()))),
                  c.outcome);
        EXPECT_EQ(changeAudits() - auditsBefore, c.changeAudits);
        if (c.done)
            EXPECT_EQ(answered(answer), 1u);
        else
            EXPECT_TRUE(answer.reply.hasStatus() && answer.reply.status() == 0);
        EXPECT_EQ(policyName(gold), c.storedName);
        EXPECT_EQ(following(kWeekly), c.weeklyFollows);
        EXPECT_EQ(following(kOtherSet), c.otherFollows);
    }
    std::string description = "?";
    BackupSet(gold).getUserDescritpion(description);
    EXPECT_EQ(description, "");
}

// A backup set whose attachment or release cannot be stored fails the
// request: it keeps the policy it followed, and no audit names the change.
TEST_F(SubclientPolicyRequestTest, AnAttachmentNotStoredFailsTheRequest) {
    const uint32_t gold = create("gold");
    ASSERT_NE(gold, 0u);
    sql("DELETE FROM EvGuiAudits");
    struct Case {
        const char* name;
        ItemId item;
        int follows;  // before and after the failed request
    };
    const Case cases[] = {{"attach", Item::AssociatedBackupSet, 0}, {"release", Item::DisassociatedBackupSet, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BackupSet(kWeekly).setSubclientPolicyId(c.follows ? static_cast<int>(gold) : 0);
        RequestItems items = policy(gold, "gold");
        items.u32(itemId(Item::Operation), kModify);
        backupSet(items, c.item, kClient, kWeekly).u32(itemId(Item::End), 0);
        sql("CREATE TRIGGER refused BEFORE INSERT ON APP_BackupSetProp WHEN NEW.componentNameId = " +
            std::to_string(kWeekly) + " BEGIN SELECT RAISE(ABORT, 'refused'); END");
        const LegacyAnswer answer = sendPolicy(items);
        sql("DROP TRIGGER refused");
        ASSERT_TRUE(answer.reply.hasStatus());
        EXPECT_EQ(answer.reply.status(), 0u);
        EXPECT_EQ(answer.reply.statusText(), "The OPERATION_UPDATE operation on the subclient policy [gold] failed.");
        EXPECT_EQ(following(kWeekly), c.follows ? static_cast<int>(gold) : 0);
        EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
        EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
        EXPECT_EQ(recordedEvents(), std::vector<std::string>{});
    }
}

// A clone is stored whole with its creator and owner records; an attach-only
// modify of a backup set that follows another policy leaves it there, and
// the audit still names the attach.
TEST_F(SubclientPolicyRequestTest, AClonesRecordsAndAnAttachOfAFollowedBackupSet) {
    const uint32_t gold = create("gold");
    ASSERT_NE(gold, 0u);
    BackupSet weekly(kWeekly);
    weekly.lookup();
    ASSERT_EQ(weekly.setSubclientPolicyId(static_cast<int>(gold)), 0);
    ASSERT_EQ(weekly.update(), 0);
    forgetRecords();
    const auto run = [&](const RequestItems& items) {
        const RowSnapshot before = RowSnapshot::take();
        const LegacyAnswer answer = sendPolicy(items);
        return withStableTimes(
            outcomeText(legacyAnswerText(answer.result, answer.reply), before.changesTo(RowSnapshot::take())));
    };
    {
        const FailingWrite refused("APP_BackupSetName", 1);
        EXPECT_EQ(run(policy(gold, "bronze").u32(itemId(Item::Operation), kClone)), R"(answer: legacy, result 0
status code 0 request 0x29: The OPERATION_115 operation on the subclient policy [gold] failed.
rows: none
records: none
log:
error EvAppMgr::onMsgSetSubclientPolicy: Error [19] returned from CloneSubclientPolicy. adding the backup set failed
)") << "the failure names the source";
    }
    EXPECT_EQ(run(policy(gold, "silver").u32(itemId(Item::Operation), kClone)), R"(answer: legacy, result 0
items type 1024 request 0x29
  2051 Status: !\x00\x00\x00 (33)
  15978 BackupSetModifiedTime: <time>
end type 1024 request 0x29
rows:
+ APP_Application id=7 clientId=2 appTypeId=1030 instance=14 backupSet=33 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=33 name=silver refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=6 componentNameId=33 attrName=SubclientPolicyjOVType attrType=7 attrVal=33 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=7 componentNameId=33 attrName=UserDescription attrType=1 attrVal=nightly created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=8 componentNameId=33 attrName=Subclient Policy Creator Id attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ UMEntityCreators type1=3 id1=2 type2=4 id2=1030 type3=5 id3=1 type4=6 id4=33 type5=0 id5=0 userId=1 userGroupId=0 created=<time>
+ UMRoleAssociations id=3 userId=1 groupId=0 roleId=2 halvornId=2 clientGroupId=0 clientId=2 appTypeId=1030 instanceId=1 backupsetId=33 subclientId=0
records:
audit operation=0x5400008E userId=1 text=0x5400008E
  messageId=0x55000112 text=Subclient policy silver
  messageId=0x55000112 text=Subclient policy silver
)");
    const std::vector<std::string> ids = column("SELECT id FROM APP_BackupSetName WHERE name = 'silver'");
    ASSERT_EQ(ids.size(), 1u);
    const uint32_t silver = static_cast<uint32_t>(std::stoul(ids[0]));
    RequestItems attach = policy(silver, "silver");
    attach.text(itemId(Item::Description), "nightly").u32(itemId(Item::Operation), kModify);
    backupSet(attach, Item::AssociatedBackupSet, kClient, kWeekly).u32(itemId(Item::End), 0);
    EXPECT_EQ(run(attach), R"(answer: legacy, result 0
items type 1024 request 0x29
  2051 Status: \x01\x00\x00\x00 (1)
  15978 BackupSetModifiedTime: <time>
end type 1024 request 0x29
rows: none
records:
audit operation=0x54000090 userId=1 text=0x54000090
  messageId=0x55000112 text=Subclient policy silver
  messageId=0x5500040C text=Backup set weekly of client alpha follows the subclient policy
)");
    EXPECT_EQ(following(kWeekly), static_cast<int>(gold));
}

// A policy that backup sets follow is not deleted.
TEST_F(SubclientPolicyRequestTest, RefusesToDeleteAFollowedPolicy) {
    const uint32_t gold = create("gold");
    ASSERT_NE(gold, 0u);
    RequestItems attach = policy(gold, "gold");
    attach.text(itemId(Item::Description), "nightly").u32(itemId(Item::Operation), kModify);
    backupSet(attach, Item::AssociatedBackupSet, kClient, kWeekly).u32(itemId(Item::End), 0);
    ASSERT_EQ(answered(sendPolicy(attach)), 1u);
    const LegacyAnswer refused = sendPolicy(policy(gold, "gold").u32(itemId(Item::Operation), kDelete));
    ASSERT_TRUE(refused.reply.hasStatus());
    EXPECT_EQ(refused.reply.statusText(), (EvEvent() << "gold").evPrintf(Msg::SubclientPolicyFollowedByBackupSets));
    EXPECT_EQ(policyName(gold), "gold");
    EXPECT_TRUE(SubclientPolicyStore::exists(gold, nullptr));
}

// The XML association moves a backup set between policies, releases it with
// policy 0, skips an entry without a backup set and stops at a refused entry:
// the rights on the backup set's own client, 177 on both policies.
TEST_F(SubclientPolicyRequestTest, AssociatesBackupSetsByXml) {
    const uint32_t gold = create("gold"), silver = create("silver");
    ASSERT_NE(gold, 0u);
    ASSERT_NE(silver, 0u);
    sql("INSERT INTO UMRoles (id, name, permissionsString) VALUES (40, 'Policy Editor', '177')");
    sql("INSERT INTO UMRoleAssociations (userId, roleId, halvornId, clientId, appTypeId, instanceId, backupsetId) "
        "VALUES (10, 40, 2, 2, 1030, 1, ?1)",
        {gold});
    using Entry = EVGui::BackupsetSCPolicyAssociation;
    // An entry of backup set `set` (0: none) claiming client alpha, policy
    // `policy` (-1: no policy entity).
    auto entry = [](uint32_t set, int policy) {
        KzEntities::SubClientEntity subclient;
        subclient.setint64(KzEntities::SubClientEntityFields::clientId, kClient);
        subclient.setint64(KzEntities::SubClientEntityFields::appTypeId, kFileSystem);
        if (set) subclient.setint64(KzEntities::SubClientEntityFields::backupSetId, set);
        Entry e;
        e.setObjectAccessor(EVGui::BackupsetSCPolicyAssociationFields::subclient, subclient);
        if (policy >= 0) {
            KzEntities::SubclientPolicyEntity p;
            p.setint64(KzEntities::SubclientPolicyEntityFields::subclientPolicyId, policy);
            e.setObjectAccessor(EVGui::BackupsetSCPolicyAssociationFields::subclientPolicy, p);
        }
        return e;
    };
    const std::string aliceOnSilver = (EvEvent() << "admin"
                                                 << "Edit Subclient Policy Associations"
                                                 << "silver"
                                                 << "Subclient Policy")
                                          .evPrintf(Msg::GUIMSG_SEC_ERROR_MESSAGE_WITH_TYPE);
    struct Case {
        const char* name;
        std::vector<Entry> entries;
        uint32_t user;
        int64_t code;
        bool refusalText;  // the text is the policy refusal on silver
        int weeklyFollows, otherFollows;
    };
    const Case cases[] = {
        {"attach, an entry without a backup set skipped",
         {entry(0, gold), entry(kWeekly, gold)},
         kAdmin,
         0,
         false,
         static_cast<int>(gold),
         0},
        {"move to another policy", {entry(kWeekly, silver)}, kAdmin, 0, false, static_cast<int>(silver), 0},
        {"without a policy entity the set is released", {entry(kWeekly, -1)}, kAdmin, 0, false, 0, 0},
        {"a policy that does not exist", {entry(kWeekly, 999)}, kAdmin, 1, false, 0, 0},
        {"alice attaches to gold", {entry(kWeekly, gold)}, kAlice, 0, false, static_cast<int>(gold), 0},
        {"alice may not move it to silver", {entry(kWeekly, silver)}, kAlice, 12, true, static_cast<int>(gold), 0},
        {"beta's set is out of alice's rights whatever client the entry claims",
         {entry(kWeekly, 0), entry(kOtherSet, gold)},
         kAlice,
         12,
         false,
         0,
         0},
        {"bob has no rights", {entry(kWeekly, gold)}, kBob, 12, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EVGui::SetBackupsetSCPolicyAssociation request;
        request.setlistobject(EVGui::SetBackupsetSCPolicyAssociationFields::associations, c.entries);
        Envelope envelope;
        envelope.console(c.user);
        const XmlAnswer answer = callXml("onMsgAssociateSubclientPolicy", request, envelope);
        EXPECT_EQ(answer.result, 0);
        const GenericFailure failure = answer.failure();
        EXPECT_EQ(failure.first, c.code) << failure.second;
        if (c.refusalText) {
            EXPECT_EQ(failure.second, aliceOnSilver);
        }
        EXPECT_EQ(following(kWeekly), c.weeklyFollows);
        EXPECT_EQ(following(kOtherSet), c.otherFollows);
    }

    // A backup set whose current policy cannot be read is not released: the
    // failure is answered and it keeps the policy it follows.
    const auto associate = [&](uint32_t set, int policy) {
        EVGui::SetBackupsetSCPolicyAssociation request;
        request.setlistobject(EVGui::SetBackupsetSCPolicyAssociationFields::associations,
                              std::vector<Entry>{entry(set, policy)});
        Envelope envelope;
        envelope.console(kAdmin);
        return callXml("onMsgAssociateSubclientPolicy", request, envelope);
    };
    ASSERT_EQ(associate(kWeekly, static_cast<int>(gold)).failure().first, 0);
    forgetRecords();
    const RowSnapshot before = RowSnapshot::take();
    XmlAnswer unread;
    {
        const FailingRead failing("APP_BackupSetProp", 0);
        unread = associate(kWeekly, -1);
    }
    EXPECT_EQ(unread.result, 0);
    EXPECT_NE(unread.failure().first, 0) << unread.xml;
    const RowChanges changed = before.changesTo(RowSnapshot::take());
    EXPECT_TRUE(changed.empty()) << changed.describe();
    EXPECT_EQ(following(kWeekly), static_cast<int>(gold));
    EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
}

// A creation and a removal, each run with every one of its reads denied in
// turn and then every one of its writes failing in turn: each run answers
// the operation's failure and leaves nothing, not even a record; the one
// without a failure stores the policy, or removes it, whole.
TEST_F(SubclientPolicyRequestTest, ACreationOrRemovalWhoseReadOrWriteFailsLeavesNothing) {
    // A read denied (reads > 0) or a write failing (writes > 0) while the
    // request runs, or none but both counted; the outcome.
    int reads = 0, writes = 0;
    const auto run = [&](const RequestItems& items, int deniedRead, int failingWrite) {
        const RowSnapshot before = RowSnapshot::take();
        LegacyAnswer answer;
        const bool counting = deniedRead == 0 && failingWrite == 0;
        {
            const FailingWrite failing("", counting ? std::numeric_limits<int>::max() : failingWrite);
            {
                const DeniedRead denied(deniedRead);
                answer = sendPolicy(items);
                if (counting) reads = denied.reads();
            }
            if (counting) writes = failing.writes();
        }
        const std::string text = withStableTimes(outcomeWithoutLogText(legacyAnswerText(answer.result, answer.reply),
                                                                       before.changesTo(RowSnapshot::take())));
        forgetRecords();
        return text;
    };
    // Each read denied in turn, then each write failing in turn: the runs whose outcome is not `failed`.
    const auto eachFailing = [&](const RequestItems& items, const std::string& failed) {
        std::string others;
        for (int n = 1; n <= reads; ++n)
            if (const std::string text = run(items, n, 0); text != failed)
                others += "read " + std::to_string(n) + ": " + text;
        for (int n = 1; n <= writes; ++n)
            if (const std::string text = run(items, 0, n); text != failed)
                others += "write " + std::to_string(n) + ": " + text;
        return others;
    };
    const auto creationOf = [](const char* name) {
        RequestItems items = policy(0, name);
        items.u32(itemId(Item::SubclientPolicyAgentType), kFileSystem)
            .text(itemId(Item::Description), "nightly")
            .u32(itemId(Item::Operation), kCreate)
            .u32(itemId(Item::End), 0);
        return items;
    };
    // The first policy also makes the policies' default instance; the
    // second, as the third will, counts the reads and writes.
    EXPECT_EQ(run(creationOf("silver"), 0, 0), R"(answer: legacy, result 0
items type 1024 request 0x29
  2051 Status:  \x00\x00\x00 (32)
  15978 BackupSetModifiedTime: <time>
end type 1024 request 0x29
rows:
+ APP_Application id=6 clientId=2 appTypeId=1030 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=32 name=silver refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=2 componentNameId=32 attrName=SubclientPolicyjOVType attrType=7 attrVal=33 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=3 componentNameId=32 attrName=Subclient Policy Creator Id attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=4 componentNameId=32 attrName=UserDescription attrType=1 attrVal=nightly created=<time> modified=0 hjpId=0
+ APP_InstanceName id=14 name=DefaultInstanceName refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ UMEntityCreators type1=3 id1=2 type2=4 id2=1030 type3=5 id3=1 type4=6 id4=32 type5=0 id5=0 userId=1 userGroupId=0 created=<time>
+ UMRoleAssociations id=2 userId=1 groupId=0 roleId=2 halvornId=2 clientGroupId=0 clientId=2 appTypeId=1030 instanceId=1 backupsetId=32 subclientId=0
records:
audit operation=0x5400008D userId=1 text=0x5400008D
  messageId=0x55000112 text=Subclient policy silver
  messageId=0x55000112 text=Subclient policy silver
)");
    EXPECT_EQ(run(creationOf("bronze"), 0, 0), R"(answer: legacy, result 0
items type 1024 request 0x29
  2051 Status: !\x00\x00\x00 (33)
  15978 BackupSetModifiedTime: <time>
end type 1024 request 0x29
rows:
+ APP_Application id=7 clientId=2 appTypeId=1030 instance=14 backupSet=33 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=33 name=bronze refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=5 componentNameId=33 attrName=SubclientPolicyjOVType attrType=7 attrVal=33 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=6 componentNameId=33 attrName=Subclient Policy Creator Id attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=7 componentNameId=33 attrName=UserDescription attrType=1 attrVal=nightly created=<time> modified=0 hjpId=0
+ UMEntityCreators type1=3 id1=2 type2=4 id2=1030 type3=5 id3=1 type4=6 id4=33 type5=0 id5=0 userId=1 userGroupId=0 created=<time>
+ UMRoleAssociations id=3 userId=1 groupId=0 roleId=2 halvornId=2 clientGroupId=0 clientId=2 appTypeId=1030 instanceId=1 backupsetId=33 subclientId=0
records:
audit operation=0x5400008D userId=1 text=0x5400008D
  messageId=0x55000112 text=Subclient policy bronze
  messageId=0x55000112 text=Subclient policy bronze
)");
    EXPECT_EQ(eachFailing(creationOf("gold"), R"(answer: legacy, result 0
status code 0 request 0x29: The OPERATION_ADD operation on the subclient policy [gold] failed.
rows: none
records: none
)"),
              R"(read 1: answer: legacy, result 0
no reply
rows: none
records: none
read 2: answer: legacy, result 0
status code 0 request 0x29: User [admin] does not have the [Create Subclient Policy] permission on the [Halvorn].
rows: none
records: none
)");
    EXPECT_EQ(run(creationOf("gold"), 0, 0), R"(answer: legacy, result 0
items type 1024 request 0x29
  2051 Status: "\x00\x00\x00 (34)
  15978 BackupSetModifiedTime: <time>
end type 1024 request 0x29
rows:
+ APP_Application id=8 clientId=2 appTypeId=1030 instance=14 backupSet=34 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=34 name=gold refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=10 componentNameId=34 attrName=UserDescription attrType=1 attrVal=nightly created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=8 componentNameId=34 attrName=SubclientPolicyjOVType attrType=7 attrVal=33 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=9 componentNameId=34 attrName=Subclient Policy Creator Id attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ UMEntityCreators type1=3 id1=2 type2=4 id2=1030 type3=5 id3=1 type4=6 id4=34 type5=0 id5=0 userId=1 userGroupId=0 created=<time>
+ UMRoleAssociations id=4 userId=1 groupId=0 roleId=2 halvornId=2 clientGroupId=0 clientId=2 appTypeId=1030 instanceId=1 backupsetId=34 subclientId=0
records:
audit operation=0x5400008D userId=1 text=0x5400008D
  messageId=0x55000112 text=Subclient policy gold
  messageId=0x55000112 text=Subclient policy gold
)");

    const auto removalOf = [](const char* name) {
        const auto id =
            static_cast<uint32_t>(number("SELECT id FROM APP_BackupSetName WHERE name = ?1", {std::string(name)}));
        RequestItems items = policy(id, name);
        items.u32(itemId(Item::Operation), kDelete).u32(itemId(Item::End), 0);
        return items;
    };
    EXPECT_EQ(run(removalOf("silver"), 0, 0), R"(answer: legacy, result 0
items type 1024 request 0x29
  2051 Status: \x01\x00\x00\x00 (1)
  15978 BackupSetModifiedTime: \x00\x00\x00\x00 (0)
end type 1024 request 0x29
rows:
- APP_Application id=6 clientId=2 appTypeId=1030 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_BackupSetName id=32 name=silver refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_BackupSetProp id=2 componentNameId=32 attrName=SubclientPolicyjOVType attrType=7 attrVal=33 created=<time> modified=0 hjpId=0
- APP_BackupSetProp id=3 componentNameId=32 attrName=Subclient Policy Creator Id attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
- APP_BackupSetProp id=4 componentNameId=32 attrName=UserDescription attrType=1 attrVal=nightly created=<time> modified=0 hjpId=0
- UMEntityCreators type1=3 id1=2 type2=4 id2=1030 type3=5 id3=1 type4=6 id4=32 type5=0 id5=0 userId=1 userGroupId=0 created=<time>
- UMRoleAssociations id=2 userId=1 groupId=0 roleId=2 halvornId=2 clientGroupId=0 clientId=2 appTypeId=1030 instanceId=1 backupsetId=32 subclientId=0
records:
audit operation=0x54000091 userId=1 text=0x54000091
  messageId=0x55000112 text=Subclient policy silver
  messageId=0x55000112 text=Subclient policy silver
)");
    EXPECT_EQ(eachFailing(removalOf("gold"), R"(answer: legacy, result 0
status code 0 request 0x29: The OPERATION_DELETE operation on the subclient policy [gold] failed.
rows: none
records: none
)"),
              R"(read 1: answer: legacy, result 0
no reply
rows: none
records: none
read 2: answer: legacy, result 0
status code 0 request 0x29: User [admin] does not have the [Delete Subclient Policy] permission on [gold] [Subclient Policy].
rows: none
records: none
)");
    EXPECT_EQ(run(removalOf("gold"), 0, 0), R"(answer: legacy, result 0
items type 1024 request 0x29
  2051 Status: \x01\x00\x00\x00 (1)
  15978 BackupSetModifiedTime: \x00\x00\x00\x00 (0)
end type 1024 request 0x29
rows:
- APP_Application id=8 clientId=2 appTypeId=1030 instance=14 backupSet=34 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_BackupSetName id=34 name=gold refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_BackupSetProp id=10 componentNameId=34 attrName=UserDescription attrType=1 attrVal=nightly created=<time> modified=0 hjpId=0
- APP_BackupSetProp id=8 componentNameId=34 attrName=SubclientPolicyjOVType attrType=7 attrVal=33 created=<time> modified=0 hjpId=0
- APP_BackupSetProp id=9 componentNameId=34 attrName=Subclient Policy Creator Id attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
- UMEntityCreators type1=3 id1=2 type2=4 id2=1030 type3=5 id3=1 type4=6 id4=34 type5=0 id5=0 userId=1 userGroupId=0 created=<time>
- UMRoleAssociations id=4 userId=1 groupId=0 roleId=2 halvornId=2 clientGroupId=0 clientId=2 appTypeId=1030 instanceId=1 backupsetId=34 subclientId=0
records:
audit operation=0x54000091 userId=1 text=0x54000091
  messageId=0x55000112 text=Subclient policy gold
  messageId=0x55000112 text=Subclient policy gold
)");
}

// Policy requests that cannot complete, each answered with its failure and
// leaving nothing: a record longer than a policy record, a creation without
// its agent type or without the owner's role, a creation or a removal whose
// commit is refused, a rename or a new description whose
// write fails.
TEST_F(SubclientPolicyRequestTest, RequestsThatCannotComplete) {
    const uint32_t gold = create("gold");
    ASSERT_NE(gold, 0u);
    forgetRecords();
    const auto creation = [](const std::string& name, bool typed = true) {
        RequestItems items = policy(0, name);
        if (typed) items.u32(itemId(Item::SubclientPolicyAgentType), kFileSystem);
        items.u32(itemId(Item::Operation), kCreate).u32(itemId(Item::End), 0);
        return items;
    };
    const RequestItems removal = policy(gold, "gold").u32(itemId(Item::Operation), kDelete);
    const auto modify = [&](const std::string& name, const std::string& description) {
        return policy(gold, name)
            .text(itemId(Item::Description), description)
            .u32(itemId(Item::Operation), kModify)
            .u32(itemId(Item::End), 0);
    };
    struct Case {
        const char* what;
        RequestItems items;
        std::optional<WriteFault> fault;
        const char* outcome;
        bool withoutOwnerRole = false;
    };
    const Case cases[] = {
        {"a record longer than a policy record", creation(std::string(4099, 'x')), std::nullopt,
         R"(answer: legacy, result 0
status code 0 request 0x29: The subclient policy record is too long.
rows: none
records: none
log:
error EvAppMgr::onMsgSetSubclientPolicy: Subclient policy record of [4104] bytes is refused
)"},
        {"a creation without its agent type", creation("silver", false), std::nullopt, R"(answer: legacy, result 0
status code 0 request 0x29: The OPERATION_ADD operation on the subclient policy [silver] failed.
rows: none
records: none
log:
error EvAppMgr::onMsgSetSubclientPolicy: Cannot create Subclient Policy without jOV type from GUI.
)"},
        {"a creation without the owner's role", creation("silver"), std::nullopt, R"(answer: legacy, result 0
status code 0 request 0x29: The OPERATION_ADD operation on the subclient policy [silver] failed.
rows: none
records: none
log:
error EvAppMgr::onMsgSetSubclientPolicy: Failed to get role id from DB for 'Subclient Policy Owner' role.
)",
         true},
        {"a creation whose commit is refused", creation("silver"), WriteFault::refusedCommit(),
         R"(answer: legacy, result 0
status code 0 request 0x29: The OPERATION_ADD operation on the subclient policy [silver] failed.
rows: none
records: none
log:
error EvSecurityNew: commit failed: constraint failed
error EvAppMgr::onMsgSetSubclientPolicy: Error [19] committing the new subclient policy [silver]
)"},
        {"a removal whose commit is refused", removal, WriteFault::refusedCommit(), R"(answer: legacy, result 0
status code 0 request 0x29: The OPERATION_DELETE operation on the subclient policy [gold] failed.
rows: none
records: none
log:
error EvSecurityNew: commit failed: constraint failed
error EvAppMgr::onMsgSetSubclientPolicy: Error [19] committing the removal of subclient policy [gold]
)"},
        {"a rename whose write fails", modify("platinum", "nightly"),
         WriteFault::at(FaultAt::First, "APP_BackupSetName", 1), R"(answer: legacy, result 0
status code 0 request 0x29: The OPERATION_UPDATE operation on the subclient policy [platinum] failed.
rows: none
records: none
log:
error EvAppMgr::onMsgSetSubclientPolicy: Error [19] returned from update.
)"},
        {"a new description whose write fails", modify("gold", "weekly"),
         WriteFault::at(FaultAt::First, "APP_BackupSetProp", 1), R"(answer: legacy, result 0
status code 0 request 0x29: The OPERATION_UPDATE operation on the subclient policy [gold] failed.
rows: none
records: none
log:
error EvAppMgr::onMsgSetSubclientPolicy: Error [19] returned from update.
)"},
        {"a removal whose security entries cannot be deleted", removal,
         WriteFault::at(FaultAt::First, "UMRoleAssociations", 1), R"(answer: legacy, result 0
status code 0 request 0x29: The OPERATION_DELETE operation on the subclient policy [gold] failed.
rows: none
records: none
log:
error EvAppMgr::onMsgSetSubclientPolicy: Failed to delete security entry from DB for subclient policy[gold]
)"},
        {"a removal under a held lock", removal, WriteFault::heldLock(), R"(answer: legacy, result 0
status code 0 request 0x29: User [admin] does not have the [Delete Subclient Policy] permission on [gold] [Subclient Policy].
rows: none
records: none
log:
error EvSecurityNew: cannot start a transaction: database is locked
error EvAppMgr::onMsgSetSubclientPolicy: User [admin] doesn't have [Delete Subclient Policy] permission on [gold] [Subclient Policy].
)"},
        {"a modification under a held lock", modify("gold", "held"), WriteFault::heldLock(), R"(answer: legacy, result 0
status code 0 request 0x29: User [admin] does not have the [Edit Subclient Policy] permission on [gold] [Subclient Policy].
rows: none
records: none
log:
error EvSecurityNew: cannot start a transaction: database is locked
error EvSecurityNew: cannot start a transaction: database is locked
error EvAppMgr::onMsgSetSubclientPolicy: User [admin] doesn't have [Edit Subclient Policy] permission on [gold] [Subclient Policy].
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.withoutOwnerRole) sql("UPDATE UMRoles SET name = 'Former Owner' WHERE name = 'Subclient Policy Owner'");
        const RowSnapshot before = RowSnapshot::take();
        const LegacyAnswer answer =
            c.fault ? underFault(*c.fault, dbPath(), [&] { return sendPolicy(c.items); }) : sendPolicy(c.items);
        EXPECT_EQ(withStableTimes(outcomeText(legacyAnswerText(answer.result, answer.reply),
                                              before.changesTo(RowSnapshot::take()))),
                  c.outcome);
        forgetRecords();
        if (c.withoutOwnerRole) sql("UPDATE UMRoles SET name = 'Subclient Policy Owner' WHERE name = 'Former Owner'");
    }
}

}  // namespace subclient_policy_request_test
