/*
 * Sends requests that create subclients and compares the full text of what came back: the answer,
 * the rows changed, the records and the log. A test first seeds the agent, instance or property it
 * depends on, then builds an ordered list of items and passes it to send, mostly inside whole,
 * which pairs the answer with that text. Ids in the expected text follow from the seeded rows, so
 * one more seed shifts them. A refused request must leave no row behind, though an alert may still
 * be recorded.
 */
#include "catalogue/items/Deletion.h"
#include "catalogue/items/SubclientEdit.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/Subclient.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/settings/KZGlobalParam.h"
#include "tests/subclient/ReadsDeniedInTurn.h"
#include "tests/support/Outcome.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"
#include "tests/support/SubclientEditFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

namespace subclient_creation_test {

class SubclientCreationTest : public SubclientEditFixture {
protected:
    // Counts by name and instance alone, whatever client, agent or backup set holds the row, so
    // the names passed in must not occur in the seeds. A refused creation has to give 0, an
    // accepted one 1.
    static long long subclientsNamed(const char* name, long long instance) {
        return number("SELECT COUNT(*) FROM APP_Application WHERE subclientName = ?1 AND instance = ?2",
                      {name, instance});
    }
};

// Both requests go to client 5 and differ in the agent type. The file system request carries
// instance 0 and its row is stored under instance 1, while the data migrator request carries 14
// and keeps it. The instance sent is therefore something the agent type may override, not a value
// to copy blindly into the row.
TEST_F(SubclientCreationTest, TheAgentTypeDecidesTheInstance) {
    constexpr uint32_t kDataMigrator = 58, kInstance = 14;
    sql("INSERT INTO APP_jOVType (type, name) VALUES (58, 'File System Data Migrator')");
    seedAgent(5, 58);
    seedInstance(14, "migrator");
    seedBackupSet(41, "migrated").modified(kWeeklyTime);
    // Takes id 6, the next free one in APP_Application, which is why the two creations below get 7
    // and 8. Backup set 41 makes the next new set 42 in the same way.
    seedSubclient(5, 58, 14, 41, "default");

    {
        const auto [answer, outcome] = whole([&] { return send(addSubclient(kFileSystem, 0, kWeekly, "music")); });
        EXPECT_TRUE(edited(answer));
        EXPECT_EQ(outcome, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_Application id=7 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=<time> subclientName=music subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_WorkQueue id=1 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
)");
    }
    EXPECT_EQ(subclientsNamed("music", KZ_DEFAULT_INSTANCE_ID), 1) << "instance 0: the default instance";

    // The subclient id goes last. Its value 0 asks for a new subclient, and the creation runs when
    // the walk reaches this item, using the client, agent, instance and names gathered from the
    // items before it.
    RequestItems ordered = addBackupSet(kDataMigrator, kInstance, "stubbed", "stubs");
    ordered.u32(itemId(Item::SubclientId), 0);
    {
        const auto [answer, outcome] = whole([&] { return send(ordered); });
        EXPECT_TRUE(edited(answer));
        EXPECT_EQ(outcome, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_Application id=8 clientId=5 appTypeId=58 instance=14 backupSet=42 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=<time> subclientName=stubs subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=42 name=stubbed refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_WorkQueue id=2 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
)");
    }
    EXPECT_EQ(subclientsNamed("stubs", kInstance), 1) << "a data migrator keeps the instance it was sent";
}

TEST_F(SubclientCreationTest, ABackupSetOfASubclientPolicyTakesNoNewSubclient) {
    // This property binds the backup set to a policy. Its value 22 is resolved to the name
    // [archive] that the refusal prints; without such a row, the first test adds a subclient of
    // the same name to the same set.
    sql("INSERT INTO APP_BackupSetProp (componentNameId, attrName, attrType, attrVal, modified) "
        "VALUES (?1, 'Associated subclient Policy', 7, '22', 0)",
        {kWeekly});
    auto [answer, outcome] =
        whole([&] { return send(addSubclient(kFileSystem, KZ_DEFAULT_INSTANCE_ID, kWeekly, "music")); });
    // The log reads from the inside out: the creation gives its reason, the message handler notes
    // the failure, then the rollback names the item being applied, 4009, the subclient id. The
    // reply text and the log line are worded separately, so changing one leaves the other as it
    // was.
    EXPECT_EQ(outcome, R"(answer: legacy, result 1
status code 0 request 0x29: Subclient [music] cannot be added to backup set [weekly] because the backup set belongs to subclient policy [archive].
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: Cannot add subclient [music] to backupset [weekly] because backupset is associated with SCP [archive]
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
)");
    EXPECT_FALSE(edited(answer));
    EvEvent event;
    event << "music"
          << "weekly"
          << "archive";
    EXPECT_EQ(answer.reply.statusText(), event.evPrintf(Msg::BackupSetFollowsPolicy))
        << "the pending text names all three";
    EXPECT_EQ(subclientsNamed("music", KZ_DEFAULT_INSTANCE_ID), 0);
}

// The cases differ in where the refusal arises and so in what the caller learns: a failed lookup
// during the creation gives no reply, a missing right gives a status text and an alert, and an
// absent agent gives a status text alone. Type 11 is registered but has no agent on client 5,
// which the last case relies on.
TEST_F(SubclientCreationTest, RefusesWhatItCannotCreateWhole) {
    struct Case {
        const char* what;
        uint32_t appType;
        uint32_t user;
        const char* outcome;  // the answer, the rows it changed and its records
    };
    sql("INSERT INTO APP_jOVType (type, name) VALUES (104, 'MySQL'), (11, 'Windows NT')");
    seedAgent(5, 104);
    // In the second case kAlice + 1 is user 11, printed as bob. His alert stays among the records
    // although the log says that all changes were rolled back, so the trace of a denial outlives
    // the rejected request.
    const Case cases[] = {
        {"a MySQL backup set without a default subclient", 104, kAdmin, R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: Unable to get default subclient for RepSet [31].  Cannot save PrePost Props.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
)"},
        {"no right on the client", kFileSystem, kAlice + 1, R"(answer: legacy, result 1
status code 0 request 0x29: User [bob] does not have the right to [Agent Management] on [Client [5] Agent [33] Instance [1] Backup set [31]]
rows: none
records:
alert alertId=3021 condition=12 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 whomId=11 comments=0x5300011D (User [bob] does not have the right to [Agent Management] on [Client [5] Agent [33] Instance [1] Backup set [31]])
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=11 sequence=1 text=User [bob] does not have the right to [Agent Management] on [Client [5] Agent [33] Instance [1] Backup set [31]]
log:
error EvSubClient::EvSubClientCreate: User [bob] does not have the right to [Agent Management] on [Client [5] Agent [33] Instance [1] Backup set [31]]
error EvAlertEx: Alert [3021] condition [12] client [5] agent [33] user [11] [0x5300011D (User [bob] does not have the right to [Agent Management] on [Client [5] Agent [33] Instance [1] Backup set [31]])]
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
)"},
        {"no agent of that type on the client", 11, kAdmin, R"(answer: legacy, result 1
status code 0 request 0x29: The Halvorn browser shows an out-of-date view of this client: refresh it and submit the changes again.
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The denied case leaves an alert, and the case after it expects no records. Clearing them
        // and taking a new snapshot in each round keeps an outcome free of what an earlier case
        // left.
        forgetRecords();
        const RowSnapshot before = RowSnapshot::take();
        const LegacyAnswer answer = send(addSubclient(c.appType, KZ_DEFAULT_INSTANCE_ID, kWeekly, "music"), c.user);
        EXPECT_FALSE(edited(answer));
        EXPECT_EQ(outcomeText(legacyAnswerText(answer.result, answer.reply), before.changesTo(RowSnapshot::take())),
                  c.outcome);
        EXPECT_EQ(subclientsNamed("music", KZ_DEFAULT_INSTANCE_ID), 0);
    }
}

TEST_F(SubclientCreationTest, TheSubclientMaximumRefusesOneMoreWithItsReason) {
    // The fixture already holds five subclients, so a maximum of 1 is exceeded before the request
    // starts. If the setting cannot be stored the test stops, as the later checks would say
    // nothing about the limit.
    ASSERT_EQ(KZGlobalParam().setMaximumSubclients(1), 0);
    auto [answer, outcome] =
        whole([&] { return send(addSubclient(kFileSystem, KZ_DEFAULT_INSTANCE_ID, kWeekly, "music")); });
    EXPECT_EQ(outcome, R"(answer: legacy, result 1
status code 0 request 0x29: Maximum number of subclients for this Rarazize has been reached.
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: Maximum number of subClients for this Rarazize has been reached.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
)");
    EXPECT_FALSE(edited(answer));
    ASSERT_TRUE(answer.reply.hasStatus());
    EXPECT_EQ(answer.reply.statusText(), EvEvent().evPrintf(Msg::GUIMSG_REACHED_MAX_SUBCLIENTS_EVAPPMGR));
    EXPECT_EQ(subclientsNamed("music", KZ_DEFAULT_INSTANCE_ID), 0);
}

// An object server's new subclient gets its data-store subclient beside it.
TEST_F(SubclientCreationTest, AnObjectServerSubclientComesWithItsDataStore) {
    sql("INSERT INTO APP_jOVType (type, name) VALUES (131, 'Object Server')");
    seedAgent(5, 131);
    {
        const auto [answer, outcome] =
            whole([&] { return send(addSubclient(131, KZ_DEFAULT_INSTANCE_ID, kWeekly, "music")); });
        EXPECT_TRUE(edited(answer));
        // One request gives two rows. The new subclient, id 6, has archive group 1 for data and
        // log; its data store, id 7, has 0 for both. Both properties belong to row 7, so the link
        // is stored on the data store's side and points to its parent, 6.
        EXPECT_EQ(outcome, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_Application id=6 clientId=5 appTypeId=131 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=<time> subclientName=music subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7 clientId=5 appTypeId=131 instance=1 backupSet=31 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=Data_Store_music_<time> subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=1 componentNameId=7 attrName=ObjServerDataStoreSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=Parent Subclient Id attrType=7 attrVal=6 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
)");
    }
    const long long music = number("SELECT id FROM APP_Application WHERE subclientName = 'music'");
    // The stored name ends in a time, so the lookup matches its fixed beginning. An underscore in
    // LIKE stands for any one character, which makes the pattern a little wider than the name;
    // agent type and backup set narrow it again.
    const long long dataStore = number(
        "SELECT id FROM APP_Application WHERE subclientName LIKE 'Data_Store_music_%' AND appTypeId = 131 AND "
        "backupSet = ?1",
        {static_cast<long long>(kWeekly)});
    ASSERT_NE(dataStore, 0);
    EXPECT_EQ(property(static_cast<uint32_t>(dataStore), "Parent Subclient Id"), std::to_string(music));
}

// The maximum reached by the data-store subclient alone: the object server's
// new subclient is refused with it, the limit named in the log.
TEST_F(SubclientCreationTest, AnObjectServerSubclientWhoseDataStoreIsOneTooMany) {
    sql("INSERT INTO APP_jOVType (type, name) VALUES (131, 'Object Server')");
    seedAgent(5, 131);
    // The limit is computed from the rows present: 5 subclients give a limit of 6. The object
    // server's subclient is the sixth and fits, its data store would be the seventh and does not.
    // A fixed number would miss this boundary as soon as the fixture gained a subclient.
    ASSERT_EQ(KZGlobalParam().setMaximumSubclients(
                  static_cast<unsigned long long>(number("SELECT COUNT(*) FROM APP_Application")) + 1),
              0);
    const EvLogCapture log;
    const RowSnapshot before = RowSnapshot::take();
    auto [answer, outcome] = whole([&] { return send(addSubclient(131, KZ_DEFAULT_INSTANCE_ID, kWeekly, "music")); });
    // The subclient that did fit is gone as well, so the pair stands or falls together. Unlike the
    // refusal of a file system subclient at the maximum, this one reaches the caller with no
    // reply.
    EXPECT_EQ(outcome, R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvAppMgr::createObjServerDataStoreSubclient: Maximum number of subClients for this Rarazize has been reached.
error EvSubClient::EvSubClientCreate: Failed to create datastore subclient
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
)");
    EXPECT_EQ(outcomeText(legacyAnswerText(answer.result, answer.reply), before.changesTo(RowSnapshot::take())),
              R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvAppMgr::createObjServerDataStoreSubclient: Maximum number of subClients for this Rarazize has been reached.
error EvSubClient::EvSubClientCreate: Failed to create datastore subclient
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
)");
    EXPECT_TRUE(log.contains("Maximum number of subClients for this Rarazize has been reached."));
}

// The same flag is sent for two subclients of one agent. In instance 15, marked as a VM instance,
// the item is accepted but leaves no property and no alert; in instance 16 it is stored. A success
// answer therefore does not prove that an item was applied.
TEST_F(SubclientCreationTest, ADiscoveredVirtualMachineTakesOnlyItsOwnItems) {
    sql("INSERT INTO APP_jOVType (type, name) VALUES (106, 'Virtual Server')");
    seedAgent(5, 106);
    seedInstance(15, "discovered");
    seedInstance(16, "hypervisor");
    sql("INSERT INTO APP_InstanceProp (componentNameId, attrName, attrType, attrVal, modified) "
        "VALUES (15, 'VM Instance', 7, '1', 0)");
    seedSubclient(5, 106, 15, 31, "vm");
    seedSubclient(5, 106, 16, 31, "host");
    std::string outcomes;
    for (const char* name : {"vm", "host"}) {
        SCOPED_TRACE(name);
        const auto subclient = static_cast<uint32_t>(
            number("SELECT id FROM APP_Application WHERE subclientName = ?1", {std::string(name)}));
        const auto instance = static_cast<uint32_t>(
            number("SELECT instance FROM APP_Application WHERE subclientName = ?1", {std::string(name)}));
        RequestItems items;
        items.u32(itemId(Item::SubclientRequestOption), 0)
            .u32(itemId(Item::SubclientHalvorn), 2)
            .u32(itemId(Item::SubclientClient), kClient)
            .u32(itemId(Item::SubclientAppType), 106)
            .u32(itemId(Item::SubclientInstance), instance)
            .u32(itemId(Item::SubclientBackupSet), kWeekly)
            .u32(itemId(Item::BackupSetModifiedTime), kWeeklyTime)
            .u32(itemId(Item::SubclientId), subclient)
            .u32(itemId(Item::ISeriesCustomFlag), 1);
        {
            const auto [answer, outcome] = whole([&] { return send(items); });
            EXPECT_TRUE(edited(answer));
            outcomes += outcome;
        }
        // Converting to std::string makes this a comparison of characters, as two const char
        // pointers would be compared by address. The empty result stands for a property that was
        // not written.
        EXPECT_EQ(property(subclient, "iSeriesSCCustomFlag"), std::string(name) == "vm" ? "" : "1");
    }
    EXPECT_EQ(outcomes, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows: none
records: none
answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=7 attrName=iSeriesSCCustomFlag attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=106 instanceId=16 backupsetId=31 subclientId=7 whomId=1 comments=0x53000587
  eventMessageId=0x4A00003F commentMessageId=0x53000587 argumentType=14 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [106] user [1] [0x53000587]
)");
}

// The policy is given by name, and the permission check still has to resolve it. An existing name
// leads to a check on that policy, a new name to a check for agent management on the client and
// agent. Both denials record an alert for user 11.
TEST_F(SubclientCreationTest, ASubclientPolicyNamedByNameIsCheckedToo) {
    constexpr uint32_t kPolicy = 1030, kBob = 11;
    addPolicyClient();
    seedBackupSet(51, "Gold SCP");
    seedSubclient(2, 1030, KZ_DEFAULT_INSTANCE_ID, 51, "default");
    // Sends the set's name and no id, so the same items mean a new subclient in an existing policy
    // or a new policy with its first subclient, depending on what is stored. Instance 0 is sent
    // and the alerts report 1.
    auto policyItems = [](const char* policy, const char* subclient) {
        RequestItems items;
        items.u32(itemId(Item::SubclientRequestOption), 0)
            .u32(itemId(Item::Operation), 1)
            .u32(itemId(Item::SubclientHalvorn), 2)
            .u32(itemId(Item::SubclientClient), 2)
            .u32(itemId(Item::SubclientAppType), kPolicy)
            .u32(itemId(Item::SubclientInstance), 0)
            .text(itemId(Item::SubclientBackupSetName), policy)
            .text(itemId(Item::SubclientName), subclient)
            .u32(itemId(Item::SubclientId), 0);
        return items;
    };
    struct Case {
        const char* what;
        const char* policy;
        uint32_t user;
        // Serves two checks: 1 means accepted with one new row for client 2, and 0 means refused
        // with no new row.
        long result;
        std::string refusal;  // the answer's text
        std::vector<std::string> alerts;
    };
    const Case cases[] = {
        // The envelope names its user "admin" whatever its number.
        {"an existing policy without the right",
         "Gold SCP",
         kBob,
         0,
         "User [admin] does not have the [Edit Subclient Policy] permission on [Gold SCP] [Subclient Policy].",
         {"alert 3021 condition 12 user 11 halvorn 2 client 2 agent 1030 instance 1 comment [User [admin] does not "
          "have the [Edit Subclient Policy] permission on [Gold SCP] [Subclient Policy].]"}},
        {"a new policy without the right",
         "Silver SCP",
         kBob,
         0,
         "User [bob] does not have the right to [Agent Management] on [Client [2] Agent [1030]]",
         {"alert 3021 condition 12 user 11 halvorn 2 client 2 agent 1030 instance 1",
          "  5300011D [User [bob] does not have the right to [Agent Management] on [Client [2] Agent [1030]]]"}},
        {"an existing policy with the right", "Gold SCP", kAdmin, 1, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        forgetRecords();
        const long long before = number("SELECT COUNT(*) FROM APP_Application WHERE clientId = 2");
        const LegacyAnswer answer = send(policyItems(c.policy, "laptops"), c.user);
        EXPECT_EQ(edited(answer), c.result == 1);
        EXPECT_EQ(number("SELECT COUNT(*) FROM APP_Application WHERE clientId = 2") - before, c.result);
        // For an accepted request the reply's text is replaced by an empty string and not looked
        // at, which is why that case leaves its refusal empty.
        EXPECT_EQ(c.result == 1 ? "" : answer.reply.statusText(), c.refusal);
        EXPECT_EQ(recordedAlerts(), c.alerts);
    }
}

}  // namespace subclient_creation_test
