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
#include "tests/support/ReadFaults.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RequestFaults.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/SealedConsole.h"
#include "tests/support/SubclientEditFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace subclient_policy_request_test {

constexpr uint32_t kAlice = 10;  // agent management on client alpha only, and the policy editor of gold
constexpr uint32_t kBob = 11;    // no rights
constexpr uint32_t kCreate = 1, kDelete = 2, kModify = 3, kClone = 115;
constexpr uint32_t kOtherSet = 23;  // beta's backup set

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
        {"attach before a modify is refused", beforeModify, kAdmin, false, "gold", 0, 0, 0},
        {"attach after the modify", attach, kAdmin, true, "gold", static_cast<int>(gold), 0, 1},
        {"a backup set of a client out of the caller's rights", foreign, kAlice, false, "gold", static_cast<int>(gold),
         0, 0},
        {"release", release, kAdmin, true, "gold", 0, 0, 1},
        {"rename without 175", rename, kBob, false, "gold", 0, 0, 0},
        {"rename, the description cleared", rename, kAdmin, true, "platinum", 0, 0, 1},
        {"a modify that changes nothing", unchanged, kAdmin, true, "platinum", 0, 0, 0},
    };
    const auto changeAudits = [] { return count("EvGuiAudits", "operation = " + std::to_string(0x54000090)); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const long long auditsBefore = changeAudits();
        const LegacyAnswer answer = sendPolicy(c.items, c.user);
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

}  // namespace subclient_policy_request_test
