#include "catalogue/items/SubclientEdit.h"
#include "platform/entity/classes/EntityClasses.h"
#include "tests/support/Outcome.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"
#include "tests/support/SubclientEditFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace subclient_content_checks_test {

// Subclient policy "Gold SCP" (51) on client 2, its subclients "first" (its
// content "/data", "UNC-NT_filer\share" and "/marked") and "second" (none).
class SubclientContentChecksTest : public SubclientEditFixture {
protected:
    static constexpr uint32_t kPolicy = 1030, kPolicySet = 51;

    void SetUp() override {
        SubclientEditFixture::SetUp();
        addPolicyClient();
        seedBackupSet(kPolicySet, "Gold SCP").modified(kWeeklyTime);
        seedSubclient(2, kPolicy, KZ_DEFAULT_INSTANCE_ID, kPolicySet, "first");
        seedSubclient(2, kPolicy, KZ_DEFAULT_INSTANCE_ID, kPolicySet, "second");
        first = static_cast<uint32_t>(number("SELECT id FROM APP_Application WHERE subclientName = 'first'"));
        second = static_cast<uint32_t>(number("SELECT id FROM APP_Application WHERE subclientName = 'second'"));
        SubclientConf conf(first);
        BackupContent files;
        files.addToContent("/data");
        files.addToContent("UNC-NT_filer\\share");
        ASSERT_EQ(conf.updateFiles(files), 0);
        policyKind("29");
    }

    static void policyKind(const std::string& kind) {
        sql("DELETE FROM APP_BackupSetProp WHERE componentNameId = ?1 AND attrName = 'SubclientPolicyjOVType'",
            {kPolicySet});
        if (kind.empty()) return;
        sql("INSERT INTO APP_BackupSetProp (componentNameId, attrName, attrType, attrVal, created, modified) "
            "VALUES (?1, 'SubclientPolicyjOVType', 7, ?2, 1, 0)",
            {kPolicySet, kind});
    }

    // An edit of the policy's subclient `subclient` that adds `path` to its content, then the commit.
    static RequestItems edit(uint32_t subclient, const std::string& path) {
        RequestItems items;
        const uint32_t kind = 1;
        const std::string entry = std::string(reinterpret_cast<const char*>(&kind), 4) + path + '\0';
        items.u32(itemId(Item::SubclientRequestOption), 0)
            .u32(itemId(Item::Operation), 3)
            .u32(itemId(Item::SubclientHalvorn), 2)
            .u32(itemId(Item::SubclientClient), 2)
            .u32(itemId(Item::SubclientAppType), kPolicy)
            .u32(itemId(Item::SubclientInstance), KZ_DEFAULT_INSTANCE_ID)
            .u32(itemId(Item::SubclientBackupSet), kPolicySet)
            .u32(itemId(Item::BackupSetModifiedTime), kWeeklyTime)
            .u32(itemId(Item::SubclientId), subclient)
            .add(itemId(Item::SubclientContent), entry.data(), static_cast<uint32_t>(entry.size()))
            .u32(itemId(Item::SubclientCommit), 0);
        return items;
    }

    std::string outcomeOf(const RequestItems& items) {
        const RowSnapshot before = RowSnapshot::take();
        const LegacyAnswer answer = send(items);
        return outcomeText(legacyAnswerText(answer.result, answer.reply), before.changesTo(RowSnapshot::take()));
    }

    uint32_t first = 0, second = 0;
};

// New content of a policy's subclient that another subclient of the policy
// holds is refused with its reason; the same path in another case only on a
// Windows policy, a console path of two backslashes as it is stored; a
// policy of no agent type refuses any content.
TEST_F(SubclientContentChecksTest, NewContentOfAPolicySubclientIsNoOtherSubclients) {
    struct Case {
        const char* what;
        const char* kind;  // the policy's agent type
        bool ownSubclient;
        const char* path;
        const char* outcome;
    };
    const Case cases[] = {
        {"another subclient's path", "29", false, "/data", R"(answer: legacy, result 1
status code 0 request 0x29: The content is already the content of another subclient of this subclient policy.
rows: none
records: none
log:
error validateFSSubclinetContent: Error: content [/data] is available in another subClient [6].
error EvSubClient::EvSubClientCommit: Failed to add files to sub-client as content validation is failed with error [587204335]
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
)"},
        {"another subclient's path in another case, Unix", "29", false, "/DATA", R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: 3\x00\x00\x00Gold SCP\x00
  2013 SubclientEntry: \x07\x00\x00\x00second\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_EntityContent id=3 ownerKind=4 ownerId=7 contentKind=0 contentType=1 path=/DATA modified=<time>
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (policies)
  messageId=0x550000CE text=0x550000CE (Subclient Policy)
  messageId=0x550000D0 text=0x550000D0 (Gold SCP)
  messageId=0x550000D3 text=0x550000D3 (second)
  messageId=0x53000308 text=The content changed from [] to [/DATA].
alert alertId=3021 condition=7 halvornId=2 clientId=2 appTypeId=1030 instanceId=1 backupsetId=51 subclientId=7 whomId=1 comments=The content changed from [] to [/DATA].
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=/DATA
log:
error EvAlertEx: Alert [3021] condition [7] client [2] agent [1030] user [1] [The content changed from [] to [/DATA].]
)"},
        {"another subclient's path in another case, Windows", "2", false, "/DATA", R"(answer: legacy, result 1
status code 0 request 0x29: The content is already the content of another subclient of this subclient policy.
rows: none
records: none
log:
error validateFSSubclinetContent: Error: content [/data] is available in another subClient [6].
error EvSubClient::EvSubClientCommit: Failed to add files to sub-client as content validation is failed with error [587204335]
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
)"},
        {"a console path as another subclient holds it", "29", false, "\\\\filer\\share", R"(answer: legacy, result 1
status code 0 request 0x29: The content is already the content of another subclient of this subclient policy.
rows: none
records: none
log:
error validateFSSubclinetContent: Error: content [UNC-NT_filer\\share] is available in another subClient [6].
error EvSubClient::EvSubClientCommit: Failed to add files to sub-client as content validation is failed with error [587204335]
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
)"},
        {"a path no subclient holds", "29", false, "/free", R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: 3\x00\x00\x00Gold SCP\x00
  2013 SubclientEntry: \x07\x00\x00\x00second\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_EntityContent id=3 ownerKind=4 ownerId=7 contentKind=0 contentType=1 path=/DATA modified=<time>
+ APP_EntityContent id=4 ownerKind=4 ownerId=7 contentKind=0 contentType=1 path=/free modified=<time>
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (policies)
  messageId=0x550000CE text=0x550000CE (Subclient Policy)
  messageId=0x550000D0 text=0x550000D0 (Gold SCP)
  messageId=0x550000D3 text=0x550000D3 (second)
  messageId=0x53000308 text=The content changed from [/DATA] to [/free].
alert alertId=3021 condition=7 halvornId=2 clientId=2 appTypeId=1030 instanceId=1 backupsetId=51 subclientId=7 whomId=1 comments=The content changed from [/DATA] to [/free].
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=/DATA
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=/free
log:
error EvAlertEx: Alert [3021] condition [7] client [2] agent [1030] user [1] [The content changed from [/DATA] to [/free].]
)"},
        {"no agent type of the policy", "", false, "/other", R"(answer: legacy, result 1
status code 0 request 0x29: OPERATION FAILED: Please check logs for more details.
rows: none
records: none
log:
error validateFSSubclinetContent: Unable to get JOV type from subclient policy
error EvSubClient::EvSubClientCommit: Failed to add files to sub-client as content validation is failed with error [587203847]
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
)"},
        {"its own path again", "29", true, "/data", R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: 3\x00\x00\x00Gold SCP\x00
  2013 SubclientEntry: \x06\x00\x00\x00first\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_EntityContent id=1 ownerKind=4 ownerId=6 contentKind=0 contentType=1 path=/data modified=<time>
- APP_EntityContent id=2 ownerKind=4 ownerId=6 contentKind=0 contentType=1 path=UNC-NT_filer\\share modified=<time>
+ APP_EntityContent id=5 ownerKind=4 ownerId=6 contentKind=0 contentType=1 path=/data modified=<time>
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (policies)
  messageId=0x550000CE text=0x550000CE (Subclient Policy)
  messageId=0x550000D0 text=0x550000D0 (Gold SCP)
  messageId=0x550000D3 text=0x550000D3 (first)
  messageId=0x53000308 text=The content changed from [/data; UNC-NT_filer\\share] to [/data].
alert alertId=3021 condition=7 halvornId=2 clientId=2 appTypeId=1030 instanceId=1 backupsetId=51 subclientId=6 whomId=1 comments=The content changed from [/data; UNC-NT_filer\\share] to [/data].
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=/data; UNC-NT_filer\\share
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=/data
log:
error EvAlertEx: Alert [3021] condition [7] client [2] agent [1030] user [1] [The content changed from [/data; UNC-NT_filer\\share] to [/data].]
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        policyKind(c.kind);
        sql("UPDATE APP_BackupSetName SET modified = ?1", {kWeeklyTime});
        forgetRecords();
        EXPECT_EQ(outcomeOf(edit(c.ownSubclient ? first : second, c.path)), c.outcome);
    }
}

}  // namespace subclient_content_checks_test
