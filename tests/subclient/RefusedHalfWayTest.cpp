/*
 * Checks that a setting already stored for a subclient survives an edit that is refused part of
 * the way through replacing it. A table of cases feeds one driver, which sends one edit to store a
 * value and then a second edit with another value while a write is refused. The second edit's
 * whole outcome, with its answer, row changes, records and log, is compared with the text kept in
 * the case. Cases run in table order on one catalogue, so subclients and values left by one case
 * are there for the next, and the ids in the expected texts depend on that order.
 */
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/DatabaseSubclientItems.h"
#include "catalogue/items/SubclientAgents.h"
#include "catalogue/items/SubclientArchiving.h"
#include "catalogue/items/SubclientEdit.h"
#include "catalogue/items/SubclientFamilies.h"
#include "tests/subclient/ItemOutcomeFixture.h"
#include "tests/support/WriteFaults.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

namespace refused_half_way_test {

// Agent types for the cases that need a subclient of their own. The number goes to both
// subclientOf and editOf, and the audit text of the Db2 case shows it again as "type 62".
constexpr uint32_t kSqlServer = 81, kDb2 = 62;

// An item whose value is stored already, changed by a request whose second
// write of the item's table is refused: the setter has closed the stored row
// and its new row is refused. The item's writes are undone whole, so the
// stored value stays; the edit goes on and records nothing for the item.
class RefusedHalfWayTest : public ItemOutcomeFixture {
protected:
    using Value = std::function<std::string(SealedConsole&)>;
    // Cases fill this by position, and neighbouring fields share a type: stored and changed can be
    // swapped without a compile error, and so can table, outcome and logged. The two values have
    // to differ, or the setter has no stored row to replace. The text fields are bare pointers, so
    // they need string literals or other text that outlives the case.
    struct HalfWay {
        const char* what;
        uint32_t appType;  // docs for the file system, else a subclient made for the case
        ItemId item;
        Value stored;   // sent first, on its own run, to store a value
        Value changed;  // then sent with the write refused
        const char* table;
        const char* outcome;
        const char* logged;
    };

    // Takes the table by reference to the array, so its length is deduced and a new case needs no
    // count kept beside it. The return type has to stay void because of the ASSERT_EQ inside.
    template <size_t N>
    void expectHalfWay(const HalfWay (&cases)[N]) {
        // The order of the cases counts. The file system cases share docs, and each leaves its
        // first value stored there for the cases after it.
        for (const HalfWay& c : cases) {
            // Every case fails on the same source lines, so this label is what tells which one it
            // was.
            SCOPED_TRACE(c.what);
            // The counter moves only when a subclient is made. The four SQL Server cases get half1
            // to half4 with ids 6 to 9, the file system cases between them use docs with id 5, and
            // the Db2 case gets half5 with id 10. Those names and ids stand in the expected texts.
            const uint32_t subclient =
                c.appType == kFileSystem ? docs : subclientOf(c.appType, "half" + std::to_string(++made));
            // Builds both edits of a case in the same way, so that they differ in the item's value
            // and in nothing else the case controls.
            auto request = [&](const Value& value) {
                // The type has to be the one the subclient was made with, which is why both calls
                // read c.appType.
                RequestItems items = editOf(c.appType, subclient);
                // The value is made at this point and not in the table, because sealing needs the
                // fixture's console.
                const std::string bytes = value(console);
                // The length is passed explicitly, so zero bytes inside a number do not cut the
                // value short. The commit item comes last, after the setting it is to commit.
                items.add(itemId(c.item), bytes.data(), static_cast<uint32_t>(bytes.size()))
                    .u32(itemId(Item::SubclientCommit), 0);
                // The request is returned unsent: the first one goes straight to the console, the
                // second waits until the refusal is in place.
                return items;
            };
            // Has no WHERE, so every backup set gets the same time before the storing edit.
            sql("UPDATE APP_BackupSetName SET modified = " + std::to_string(kWeeklyTime));
            // Stores the first value with no write refused. Without a stored row the next edit
            // would have nothing to close, and refusing its second write would test something
            // else, so a failure here leaves the driver and skips the cases that follow.
            ASSERT_EQ(console.send("onMsgGUIDataClient", request(c.stored), kAdmin, kOpenSession).result, 0);
            // Repeated because the storing edit may have moved the time. The answer to the second
            // edit quotes it as BackupSetModifiedTime, and the expected text has 1700000000, shown
            // as the bytes 00 F1 53 65 with the lowest first.
            sql("UPDATE APP_BackupSetName SET modified = " + std::to_string(kWeeklyTime));
            // Built before the refusal starts, so nothing done while building it can use up one of
            // the counted writes.
            const RequestItems changed = request(c.changed);
            // Starts after the storing edit, so that the message looked for below has to come from
            // the second edit.
            const EvLogCapture log;
            // Declared outside the block so that the text outlives the refusal.
            std::string actual;
            {
                // Lets the first write of the table through and refuses the second. The first
                // closes the stored row and the second would add its successor. With 1 in place of
                // 2 the stored row would not have been touched yet, and no undoing would be
                // tested. The refusal ends with the block, before the next case stores its own
                // value.
                const FailingWrite refused(c.table, 2);
                // The edit itself is sent in here, so this call has to stay inside the block with
                // the refusal.
                actual = outcomeOf(changed);
            }
            // The line "rows: none" is the proof that the stored value stays: had the closing of
            // the old row been kept, it would be listed there as a change. Result 0 and the audit
            // record show that the edit went on, and the audit parameters name the client, agent,
            // backup set and subclient but not the refused setting.
            EXPECT_EQ(actual, c.outcome);
            // Looks for the setter's own message apart from the full text, so a failure names the
            // missing message directly.
            EXPECT_TRUE(log.contains(c.logged)) << c.logged;
        }
    }
    // The value is captured by copy, since the function runs long after this call has returned.
    // The console parameter is unnamed because a plain number needs no sealing.
    static Value number(uint32_t value) {
        return [value](SealedConsole&) { return word(value); };
    }
    // For text sent unsealed. Backslashes are doubled in the outcome text: the path case sends two
    // before "other" and its expected log line has four.
    static Value plain(const std::string& value) {
        return [value](SealedConsole&) { return text(value); };
    }
    // Seals when the request is built, with the console that will send it.
    static Value sealed(const std::string& value) {
        return [value](SealedConsole& console) { return console.seal(value); };
    }
    // Carries a name and a number in one item. The two run-as cases use this to steer the refusal:
    // going from svc-run with 1 to svc-other with 1 changes the name and fails in the name's
    // setter, while going from svc-other with 1 to svc-other with 0 leaves the name alone and
    // fails in setUsePrePostUser. Inside the function, number is the parameter and hides the
    // helper of that name.
    static Value sealedName(const std::string& name, uint32_t number = 0) {
        return [name, number](SealedConsole& console) { return console.sealName(name, number); };
    }
    // Puts the database number in front of its name, so one item changes both: 7 with "sales" is
    // stored, then 8 with "stock" is refused.
    static Value fileGroup(uint32_t database, const std::string& name) {
        return [database, name](SealedConsole&) { return word(database) + text(name); };
    }

    // Numbers the subclients made by this test. Google Test builds a new fixture object for each
    // test, so the names start again at half1.
    int made = 0;
};

// The expected texts are raw strings, so an escape in them is the dump's own spelling: id 9
// appears as \t and id 10 as \n. The space at the end of the "status code 1" line is part of the
// text and is lost if an editor strips trailing blanks. Database agents have an instance line in
// the audit record, 0x550000CF, which the docs cases do not have.
TEST_F(RefusedHalfWayTest, TheStoredValueStays) {
    const HalfWay cases[] = {
        {"SQL Server staging directory", kSqlServer, Item::SqlStagingDirectory, plain("/stage"), plain("/other"),
         "APP_SubClientProp", R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00half1\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Unix Agent)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (half1)
log:
error EvSubClient::onMsgGUIDataSubClient: Unable to set SQL BackupStagingDirectory
)",
         "Unable to set SQL BackupStagingDirectory"},
        {"SQL Server staging password", kSqlServer, Item::SqlStagingDirectoryPassword, sealed("stage-pw"),
         sealed("other-pw"), "APP_SubClientProp", R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00half2\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Unix Agent)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (half2)
log:
error EvSubClient::onMsgGUIDataSubClient: Unable to set Password for OCS BackUp
)",
         "Unable to set Password for OCS BackUp"},
        {"SQL Server subclient kind", kSqlServer, Item::SqlSubclientType, number(2), number(3), "APP_SubClientProp",
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x08\x00\x00\x00half3\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x08\x00\x00\x00 (8)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=8 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Unix Agent)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (half3)
log:
error EvSubClient::onMsgGUIDataSubClient: Unable to setSQLSubclientType, error [19]; the change is not recorded
)",
         "Unable to setSQLSubclientType"},
        {"SQL Server file-group database", kSqlServer, Item::SqlFileGroupDatabase, fileGroup(7, "sales"),
         fileGroup(8, "stock"), "APP_SubClientProp", R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \t\x00\x00\x00half4\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \t\x00\x00\x00 (9)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=9 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Unix Agent)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (half4)
log:
error EvSubClient::onMsgGUIDataSubClient: Unable to setFFGDbId and setFFGDbName, error [19]; the change is not recorded
)",
         "Unable to setFFGDbId"},
        {"FPolicy primary client", kFileSystem, Item::FPolicyPrimaryClient, number(5), number(6), "APP_SubClientProp",
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x05\x00\x00\x00docs\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x05\x00\x00\x00 (5)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
log:
error EvSubClient::onMsgGUIDataSubClient: Unable to setFPolicyPrimaryClientId (subclient[5], newVal[6], error [19]
)",
         "Unable to setFPolicyPrimaryClientId"},
        {"FPolicy secondary client", kFileSystem, Item::FPolicySecondaryClient, number(5), number(6),
         "APP_SubClientProp", R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x05\x00\x00\x00docs\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x05\x00\x00\x00 (5)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
log:
error EvSubClient::onMsgGUIDataSubClient: Unable to setFPolicySecondaryClientId (subclient[5], newVal[6], error [19]
)",
         "Unable to setFPolicySecondaryClientId"},
        {"Celera port", kFileSystem, Item::NasHttpPort, number(8080), number(8443), "APP_SubClientProp",
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x05\x00\x00\x00docs\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x05\x00\x00\x00 (5)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
log:
error EvSubClient::onMsgGUIDataSubClient: Unable to setCeleraNasHTTPport (subClientId[5], newVal[8443], error [19]
)",
         "Unable to setCeleraNasHTTPport"},
        {"Celera path", kFileSystem, Item::CifsPath, plain("\\\\filer"), plain("\\\\other"), "APP_SubClientProp",
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x05\x00\x00\x00docs\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x05\x00\x00\x00 (5)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
log:
error EvSubClient::onMsgGUIDataSubClient: Unable to setCeleraCIFSpath (subClient[5], newVal[\\\\other], error [19]
)",
         "Unable to setCeleraCIFSpath"},
        {"OCS flag", kFileSystem, Item::OcsOption, number(1), number(0), "APP_SubClientProp",
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x05\x00\x00\x00docs\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x05\x00\x00\x00 (5)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
log:
error EvSubClient::onMsgGUIDataSubClient: Unable to set the OCS flag, error [19]
)",
         "Unable to set the OCS flag"},
        {"OCS user name", kFileSystem, Item::OcsUserCredential, sealed("DOMAIN\\ocs"), sealed("DOMAIN\\other"),
         "APP_SubClientProp", R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x05\x00\x00\x00docs\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x05\x00\x00\x00 (5)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
log:
error EvSubClient::onMsgGUIDataSubClient: Unable to set OCS User Name
)",
         "Unable to set OCS User Name"},
        {"OCS password", kFileSystem, Item::OcsUserPassword, sealed("ocs-pw"), sealed("other-pw"), "APP_SubClientProp",
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x05\x00\x00\x00docs\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x05\x00\x00\x00 (5)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
log:
error EvSubClient::onMsgGUIDataSubClient: Unable to set Password for OCS BackUp
)",
         "Unable to set Password for OCS BackUp"},
        {"run-as user name", kFileSystem, Item::PrePostUser, sealedName("svc-run", 1), sealedName("svc-other", 1),
         "APP_SubClientProp", R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x05\x00\x00\x00docs\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x05\x00\x00\x00 (5)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
log:
error EvSubClient::onMsgGUIDataSubClient: Unable to set [5513] [SUB_CLIENT_PRE_POST_USER_NAME_ITEM] = [svc-other]
)",
         "Unable to set [5513]"},
        {"run-as switch", kFileSystem, Item::PrePostUser, sealedName("svc-other", 1), sealedName("svc-other", 0),
         "APP_SubClientProp", R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x05\x00\x00\x00docs\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x05\x00\x00\x00 (5)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
log:
error EvSubClient::onMsgGUIDataSubClient: Error [19] returned from setUsePrePostUser.
)",
         "returned from setUsePrePostUser."},
        {"run-as password", kFileSystem, Item::PrePostUserPassword, sealed("run-pw"), sealed("other-pw"),
         "APP_SubClientProp", R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x05\x00\x00\x00docs\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x05\x00\x00\x00 (5)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
log:
error EvSubClient::onMsgGUIDataSubClient: Error [19] returned from setPrePostUserPassword
)",
         "returned from setPrePostUserPassword"},
        {"encryption choice", kFileSystem, Item::SubclientEncryption, number(1), number(2), "APP_SubClientProp",
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x05\x00\x00\x00docs\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x05\x00\x00\x00 (5)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
log:
error EvSubClient::onMsgGUIDataSubClient: Error [19] returned from setEncryptionFlag
)",
         "returned from setEncryptionFlag"},
        {"Db2 automatic storage", kDb2, Item::Db2AutoStorage, number(1), number(0), "APP_BackupSetProp",
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \n\x00\x00\x00half5\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \n\x00\x00\x00 (10)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=10 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 62)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (half5)
log:
error EvSubClient::onMsgGUIDataSubClient: Error [19] returned from setAutoStorage
)",
         "returned from setAutoStorage"},
    };
    // A new case with its own subclient belongs after the Db2 one. Placed earlier it would take a
    // lower number, and the names and ids expected by the later database cases would all move up
    // by one.
    expectHalfWay(cases);
}

}  // namespace refused_half_way_test
