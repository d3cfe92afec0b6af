// The SQL Server items of a subclient through the property dispatcher, on
// the two SQL agents and on Oracle: each request's whole outcome compared.

#include "catalogue/items/AgentPages.h"
#include "catalogue/items/DatabaseLookups.h"
#include "catalogue/items/DatabaseSubclientItems.h"
#include "catalogue/items/SubclientEdit.h"
#include "catalogue/items/SubclientFamilies.h"
#include "tests/subclient/ItemOutcomeFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace sql_server_items_test {

// Requests that edit one subclient are built here item by item and compared, as whole text
// outcomes, with what the dispatcher answered, stored and logged. One test holds a table of cases;
// the setup of the first creates three subclients, one for each agent type below, and the cases
// after it edit them in turn. They share one database, so a case may rely on rows that an earlier
// one left, and the order of the table is part of the test. Password items go through the helper
// of the fixture class, the other items through a lambda in the test.
constexpr uint32_t kSqlServer = 81, kSqlKind78 = 78, kOracle = 22;

// Adds a single helper to the shared outcome fixture, for items whose value travels sealed. There
// is no SetUp of its own: the subclients are made inside the test, by the setup step of its first
// case. GoogleTest builds a new fixture object for each TEST_F, so cases that need the rows of
// earlier ones have to stay in the same test body. Moving "the same staging password again" into a
// test of its own, for example, would leave it no stored password to match, and its "rows: none"
// would no longer follow.
class SqlServerItemsTest : public ItemOutcomeFixture {
protected:
    // Builds a request that carries one sealed value and ends in a commit. The list is taken by
    // value, so the caller's copy stays as it was and a fresh editOf(...) can be passed straight
    // in. The value must already be sealed: the cases call console.seal("stage-pw") or
    // console.seal("proxy-pw") and hand over the result. The two cases with the text "not sealed"
    // avoid this helper on purpose of their check and use the plain item path, which brings bytes
    // to the dispatcher that cannot be opened; those end in result 1, no reply and no rows.
    RequestItems sealedOn(RequestItems items, ItemId item, const std::string& sealed) {
        // Works on the local list in place, as nothing is taken from the call. It has to come
        // before the commit is added, or the password item would stand behind the commit in the
        // request. The expected rows show the stored value as <sealed#1> and not as bytes. Both
        // the staging password (row 1) and the proxy's (row 2) carry the number 1, so that number
        // counts within one case's outcome and not over the table; a new password case should
        // expect <sealed#1> again.
        console.addSealed(items, item, sealed);
        // The commit is appended last, with the value 0, and the extended list becomes the result.
        // A request made through this helper therefore holds the items of editOf, then the
        // password, then the commit, in that order.
        return items.u32(itemId(Item::SubclientCommit), 0);
    }
};

// The staging directory's and the proxy's passwords, the VDI time-out and
// the integrity check's server, proxy and switch, each set, sent again as
// stored, and sent to an agent they do not belong to.
TEST_F(SqlServerItemsTest, PasswordsTimeOutAndIntegrityCheck) {
    // These stay 0 until the setup step of the first case runs subclientOf for the three agents.
    // From then on they hold 6, 7 and 8, as the SubclientEntry lines of the expected replies show
    // (\x06 for sql, \x07 for sql78, \x08 for ora). The case lambdas capture them by reference and
    // read them only when called, because the table is built before the ids exist; a capture by
    // value would freeze the 0. They must be declared ahead of the table and outlive the run,
    // which their place in the test body ensures. The order of the three creations fixes which id
    // goes to which agent.
    uint32_t sql = 0, kind78 = 0, oracle = 0;
    // Makes a request with one plain item for a subclient. The value is passed already encoded:
    // word(300) for a number, text("checker") for a string, or raw bytes such as "not sealed".
    // Agent type and subclient id are separate arguments that nothing here checks against each
    // other, so a case has to pair them itself: kSqlServer with sql, kSqlKind78 with kind78,
    // kOracle with oracle. To tell the agents apart in the expected text use appTypeId, since the
    // audit lines name type 81 "Unix Agent" but the others "type 78" and "type 22".
    auto on = [&](uint32_t type, uint32_t subclient, ItemId item, const std::string& value) {
        // The request is built anew at each call and keeps nothing from the one before. Two cases
        // with the same arguments thus send the same edit, and a difference between their outcomes
        // comes from what the database held. The VDI time-out shows it: the first request for 300
        // is recorded as (0, 300) and adds row 3, the second as (300, 300) and adds no row.
        return with(editOf(type, subclient), item, value);
    };
    // Each entry gives a name, a setup step ({} for none), the request and the expected outcome.
    // Row ids run on through the table, from 1 for the staging password to 13 for the on-demand
    // switch, so a new case that stores a row shifts the ids expected after it. Cases that store
    // nothing, such as a refused password, leave the count alone: the proxy's password still gets
    // row 2. A changed value keeps its history: switching the integrity check off stamps row 7
    // with a modified time and adds row 8 with the value 0.
    const Case cases[] = {
        {"the staging directory's password",
         [&] {
             sql = subclientOf(kSqlServer, "sql");
             kind78 = subclientOf(kSqlKind78, "sql78");
             oracle = subclientOf(kOracle, "ora");
         },
         [&] { return sealedOn(editOf(kSqlServer, sql), Item::SqlStagingDirectoryPassword, console.seal("stage-pw")); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00sql\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=6 attrName=BackupStagingDirPwd attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Unix Agent)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (sql)
  messageId=0x53000358 text=0x53000358
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=81 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x53000358 (0)
  eventMessageId=0x4A00003F commentMessageId=0x53000358 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000358 argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [81] user [1] [0x53000358 (0)]
)"},
        {"the same staging password again",
         {},
         [&] { return sealedOn(editOf(kSqlServer, sql), Item::SqlStagingDirectoryPassword, console.seal("stage-pw")); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00sql\x00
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
  messageId=0x550000D3 text=0x550000D3 (sql)
)"},
        {"a staging password that does not open",
         {},
         [&] { return on(kSqlServer, sql, Item::SqlStagingDirectoryPassword, "not sealed"); },
         R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: failed to decrypt password
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[6045]
)"},
        {"the proxy's password",
         {},
         [&] { return sealedOn(editOf(kSqlServer, sql), Item::ProxyServerPassword, console.seal("proxy-pw")); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00sql\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=2 componentNameId=6 attrName=UserPasswordforProxyServer attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Unix Agent)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (sql)
  messageId=0x53000543 text=0x53000543
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=81 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x53000543
  eventMessageId=0x4A00003F commentMessageId=0x53000543 argumentType=14 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [81] user [1] [0x53000543]
)"},
        {"the same proxy password again",
         {},
         [&] { return sealedOn(editOf(kSqlServer, sql), Item::ProxyServerPassword, console.seal("proxy-pw")); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00sql\x00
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
  messageId=0x550000D3 text=0x550000D3 (sql)
)"},
        {"a proxy password that does not open",
         {},
         [&] { return on(kSqlServer, sql, Item::ProxyServerPassword, "not sealed"); },
         R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: failed to decrypt password
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[6617]
)"},
        {"the VDI time-out of type 78",
         {},
         [&] { return on(kSqlKind78, kind78, Item::VdiTimeout, word(300)); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00sql78\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=3 componentNameId=7 attrName=VDITimeout attrType=7 attrVal=300 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 78)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (sql78)
  messageId=0x530001F5 text=0x530001F5 (0, 300)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=78 instanceId=1 backupsetId=31 subclientId=7 whomId=1 comments=0x530001F5 (0, 300)
  eventMessageId=0x4A00003F commentMessageId=0x530001F5 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001F5 argumentType=8 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001F5 argumentType=8 sequence=1 text=300
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [78] user [1] [0x530001F5 (0, 300)]
)"},
        {"the same VDI time-out is recorded again",
         {},
         [&] { return on(kSqlKind78, kind78, Item::VdiTimeout, word(300)); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00sql78\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 78)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (sql78)
  messageId=0x530001F5 text=0x530001F5 (300, 300)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=78 instanceId=1 backupsetId=31 subclientId=7 whomId=1 comments=0x530001F5 (300, 300)
  eventMessageId=0x4A00003F commentMessageId=0x530001F5 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001F5 argumentType=8 sequence=1 text=300
  eventMessageId=0x4A00003F commentMessageId=0x530001F5 argumentType=8 sequence=1 text=300
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [78] user [1] [0x530001F5 (300, 300)]
)"},
        {"a VDI time-out of type 81 is passed over",
         {},
         [&] { return on(kSqlServer, sql, Item::VdiTimeout, word(300)); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00sql\x00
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
  messageId=0x550000D3 text=0x550000D3 (sql)
)"},
        {"the integrity check's server",
         {},
         [&] { return on(kSqlServer, sql, Item::IntegritySqlServer, text("checker")); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00sql\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=4 componentNameId=6 attrName=IntegritySQLServer attrType=1 attrVal=checker created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Unix Agent)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (sql)
  messageId=0x53000468 text=0x53000468
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=81 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x53000468
  eventMessageId=0x4A00003F commentMessageId=0x53000468 argumentType=14 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [81] user [1] [0x53000468]
)"},
        {"the same integrity server again",
         {},
         [&] { return on(kSqlServer, sql, Item::IntegritySqlServer, text("checker")); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00sql\x00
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
  messageId=0x550000D3 text=0x550000D3 (sql)
)"},
        {"the integrity server of type 78",
         {},
         [&] { return on(kSqlKind78, kind78, Item::IntegritySqlServer, text("checker78")); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00sql78\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=5 componentNameId=7 attrName=IntegritySQLServer attrType=1 attrVal=checker78 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 78)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (sql78)
  messageId=0x53000468 text=0x53000468
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=78 instanceId=1 backupsetId=31 subclientId=7 whomId=1 comments=0x53000468
  eventMessageId=0x4A00003F commentMessageId=0x53000468 argumentType=14 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [78] user [1] [0x53000468]
)"},
        {"an integrity server of Oracle is passed over",
         {},
         [&] { return on(kOracle, oracle, Item::IntegritySqlServer, text("checker")); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x08\x00\x00\x00ora\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x08\x00\x00\x00 (8)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=8 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 22)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (ora)
)"},
        {"the integrity check's proxy client",
         {},
         [&] { return on(kSqlServer, sql, Item::IntegritySqlProxy, word(kClient)); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00sql\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=6 componentNameId=6 attrName=IntegritySQLProxy attrType=7 attrVal=5 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Unix Agent)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (sql)
  messageId=0x5300053D text=0x5300053D (, alpha)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=81 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x5300053D (, alpha)
  eventMessageId=0x4A00003F commentMessageId=0x5300053D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300053D argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300053D argumentType=11 sequence=1 text=alpha
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [81] user [1] [0x5300053D (, alpha)]
)"},
        {"the same proxy client again",
         {},
         [&] { return on(kSqlServer, sql, Item::IntegritySqlProxy, word(kClient)); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00sql\x00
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
  messageId=0x550000D3 text=0x550000D3 (sql)
)"},
        {"the integrity check on",
         {},
         [&] { return on(kSqlServer, sql, Item::SqlIntegrityCheck, word(1)); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00sql\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=7 componentNameId=6 attrName=UseProxy attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Unix Agent)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (sql)
  messageId=0x5300053E text=0x5300053E
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=81 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x5300053E
  eventMessageId=0x4A00003F commentMessageId=0x5300053E argumentType=14 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [81] user [1] [0x5300053E]
)"},
        {"the integrity check off",
         {},
         [&] { return on(kSqlServer, sql, Item::SqlIntegrityCheck, word(0)); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00sql\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=7 componentNameId=6 attrName=UseProxy attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=6 attrName=UseProxy attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=8 componentNameId=6 attrName=UseProxy attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Unix Agent)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (sql)
  messageId=0x5300053F text=0x5300053F
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=81 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x5300053F
  eventMessageId=0x4A00003F commentMessageId=0x5300053F argumentType=14 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [81] user [1] [0x5300053F]
)"},
        {"Oracle's integrity check on",
         {},
         [&] { return on(kOracle, oracle, Item::SqlIntegrityCheck, word(1)); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x08\x00\x00\x00ora\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x08\x00\x00\x00 (8)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=9 componentNameId=8 attrName=SqlIntegrityCheck attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=8 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 22)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (ora)
  messageId=0x5300053E text=0x5300053E
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=22 instanceId=1 backupsetId=31 subclientId=8 whomId=1 comments=0x5300053E
  eventMessageId=0x4A00003F commentMessageId=0x5300053E argumentType=14 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [22] user [1] [0x5300053E]
)"},
        {"the data streams of type 78 set its log streams too",
         {},
         [&] { return on(kSqlKind78, kind78, Item::DataBackupStreams, word(3)); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00sql78\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=10 componentNameId=7 attrName=Data Backup Streams attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=11 componentNameId=7 attrName=Log Backup Streams attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 78)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (sql78)
  messageId=0x53000259 text=0x53000259 (0, 3)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=78 instanceId=1 backupsetId=31 subclientId=7 whomId=1 comments=0x53000259 (0, 3)
  eventMessageId=0x4A00003F commentMessageId=0x53000259 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000259 argumentType=5 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000259 argumentType=6 sequence=1 text=3
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [78] user [1] [0x53000259 (0, 3)]
)"},
        {"the staging directory",
         {},
         [&] { return on(kSqlServer, sql, Item::SqlStagingDirectory, text("/stage")); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00sql\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=12 componentNameId=6 attrName=BackupStagingDirectory attrType=1 attrVal=/stage created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Unix Agent)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (sql)
  messageId=0x5500021C text=0x5500021C (, /stage)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=81 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x53000353 (, /stage)
  eventMessageId=0x4A00003F commentMessageId=0x53000353 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000353 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000353 argumentType=11 sequence=1 text=/stage
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [81] user [1] [0x53000353 (, /stage)]
)"},
        {"an on-demand subclient, recorded by nothing",
         {},
         [&] { return on(kSqlServer, sql, Item::OnDemandSubclient, word(1)); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00sql\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=13 componentNameId=6 attrName=OnDemandSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Unix Agent)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (sql)
)"},
        {"on demand again",
         {},
         [&] { return on(kSqlServer, sql, Item::OnDemandSubclient, word(1)); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00sql\x00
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
  messageId=0x550000D3 text=0x550000D3 (sql)
)"},
        {"on demand of type 78 is passed over",
         {},
         [&] { return on(kSqlKind78, kind78, Item::OnDemandSubclient, word(1)); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00sql78\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 78)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (sql78)
)"},
    };
    // Runs the table from top to bottom and compares whole texts, so an extra row, audit line,
    // alert or log line fails a case as surely as a wrong value. When several cases fail, start
    // with the first, because later ones build on its rows. Some outcomes differ in ways easy to
    // take for slips: the same switch is stored as UseProxy for type 81 but as SqlIntegrityCheck
    // for Oracle, type 78's data streams add two rows under one message, the staging directory
    // uses different message ids for audit and alert, and the on-demand switch adds a row with no
    // message or alert.
    expectOutcomes(cases);
}

}  // namespace sql_server_items_test
