// The DR backup subclient's items of the apply request.

#include "catalogue/items/SubclientArchiving.h"
#include "catalogue/items/SubclientLookup.h"
#include "tests/halvorn/ApplyOutcome.h"
#include "tests/support/HalvornApplyFixture.h"
#include "tests/support/Seeds.h"

#include <functional>
#include <string>
#include <vector>

namespace dr_backup_items_test {

class DrBackupItems : public HalvornApplyFixture {
protected:
    static RequestItems command(uint32_t id, const std::string& text) {
        std::string value(4, '\0');
        value += text;
        return RequestItems().add(id, value.data(), static_cast<uint32_t>(value.size()));
    }
    // The pre/post user sealed for the console's connection: its use flag, then its name.
    RequestItems user(const std::string& name, uint32_t use) {
        RequestItems items;
        return console.addSealed(items, Item::PrePostUser, console.sealName(name, use));
    }
    RequestItems password(const std::string& clear) {
        RequestItems items;
        return console.addSealed(items, Item::PrePostUserPassword, console.seal(clear));
    }
};

TEST_F(DrBackupItems, WithoutTheSubclientEveryItemCollects) {
    RequestItems items = command(4134, "scan.sh");
    items.u32(15925, 3).u32(7805, 4);
    const LegacyAnswer answer = apply(items);
    EXPECT_EQ(answer.reply.status(), 0u);
    EXPECT_EQ(
        answer.reply.statusText(),
        "Failed to save Disaster Recovery Backup Pre/Post Commands in Rarazize database.\nFailed to save Disaster "
        "Recovery Backup Pre/Post Commands in Rarazize database.\n");
    EXPECT_EQ(parameter("JobAliveRetry"), "4") << "the other items are applied";
}

TEST_F(DrBackupItems, CommandsAndOptionsOfTheSubclient) {
    seedSubclient(2, 1000, 1, 1, "default").id(40);
    RequestItems items = command(4136, "before.sh");
    items.u32(15925, 0xFF).u32(16263, 1);
    const LegacyAnswer answer = apply(items);
    EXPECT_EQ(answer.reply.status(), 1u) << answer.reply.statusText();
    EXPECT_EQ(auditMessages(), (std::vector<std::string>{"0x550002F4", "0x550002F8", "0x55000572"}));
    EXPECT_EQ(apply(command(4136, "before.sh")).reply.status(), 1u);
    EXPECT_EQ(auditMessages().size(), 3u) << "the stored command changes nothing";
}

// Each item's run held whole, on a subclient whose commands, user and
// switches the case stores first (`before`): the answer, the rows it changed
// and its records, with the nth write of a table or every read of one failing
// where the case says.
TEST_F(DrBackupItems, EachItemsRunWhole) {
    struct Case {
        const char* name;
        bool subclient;
        std::function<RequestItems()> before;  // applied first, its outcome not compared
        std::function<RequestItems()> items;
        const char* failingTable;
        int nth;
        const char* unreadable;
        const char* outcome;
    };
    const auto none = []() { return RequestItems(); };
    const Case cases[] = {
        {"the scan commands and the post-backup command", true, none,
         [] {
             RequestItems items = command(4134, "scan.sh");
             items.add(4135, "\0\0\0\0after-scan.sh", 17).add(4137, "\0\0\0\0after.sh", 12);
             return items;
         },
         nullptr, 0, nullptr, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=40 attrName=PreCommand:1 attrType=1 attrVal=scan.sh created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=40 attrName=PostCommand:1 attrType=1 attrVal=after-scan.sh created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=40 attrName=PostCommand:2 attrType=1 attrVal=after.sh created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x54000142 userId=1 text=Halvorn properties changed
  messageId=0x550002F2 text=DR pre-scan command changed from [] to [scan.sh]
  messageId=0x550002F3 text=DR post-scan command changed from [] to [after-scan.sh]
  messageId=0x550002F5 text=DR post-backup command changed from [] to [after.sh]
alert alertId=1020 condition=7 halvornId=2 whomId=1 comments=The DR backup's pre-scan command changed from [] to [scan.sh].\nThe DR backup's post-scan command changed from [] to [after-scan.sh].\nThe DR backup's post-backup command changed from [] to [after.sh].
  eventMessageId=0x4A00003F commentMessageId=0x5300003D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300003D argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300003D argumentType=11 sequence=1 text=scan.sh
  eventMessageId=0x4A00003F commentMessageId=0x5300003E argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300003E argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300003E argumentType=11 sequence=2 text=after-scan.sh
  eventMessageId=0x4A00003F commentMessageId=0x53000040 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000040 argumentType=11 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000040 argumentType=11 sequence=3 text=after.sh
log:
error EvAlertEx: Alert [1020] condition [7] client [0] agent [0] user [1] [The DR backup's pre-scan command changed from [] to [scan.sh].; The DR backup's post-scan command changed from [] to [after-scan.sh].; The DR backup's post-backup command changed from [] to [after.sh].]
)"},
        {"a command changed", true, [] { return command(4137, "after.sh"); }, [] { return command(4137, "later.sh"); },
         nullptr, 0, nullptr, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=4 componentNameId=40 attrName=PostCommand:2 attrType=1 attrVal=after.sh created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=40 attrName=PostCommand:2 attrType=1 attrVal=after.sh created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=5 componentNameId=40 attrName=PostCommand:2 attrType=1 attrVal=later.sh created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=3 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x54000142 userId=1 text=Halvorn properties changed
  messageId=0x550002F5 text=DR post-backup command changed from [after.sh] to [later.sh]
alert alertId=1020 condition=7 halvornId=2 whomId=1 comments=The DR backup's post-backup command changed from [after.sh] to [later.sh].
  eventMessageId=0x4A00003F commentMessageId=0x53000040 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000040 argumentType=11 sequence=1 text=after.sh
  eventMessageId=0x4A00003F commentMessageId=0x53000040 argumentType=11 sequence=1 text=later.sh
log:
error EvAlertEx: Alert [1020] condition [7] client [0] agent [0] user [1] [The DR backup's post-backup command changed from [after.sh] to [later.sh].]
)"},
        {"a command that cannot be stored", true, none, [] { return command(4136, "before.sh"); }, "APP_SubClientProp",
         1, nullptr, R"(answer: legacy, result 0
status code 0 request 0x29: Failed to save Disaster Recovery Backup Pre/Post Commands in Rarazize database.\n
rows:
+ APP_WorkQueue id=4 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error ::onHalvornParametersReturn: Unable to addPreCommand, error [19]
)"},
        {"a command whose subclient cannot be read", true, none, [] { return command(4136, "before.sh"); }, nullptr, 0,
         "APP_SubClientProp", R"(answer: legacy, result 0
status code 0 request 0x29: Failed to save Disaster Recovery Backup Pre/Post Commands in Rarazize database.\n
rows:
+ APP_WorkQueue id=5 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error ::onHalvornParametersReturn: Unable to addPreCommand, error [1]
)"},
        {"a command when the subclients cannot be listed", true, none, [] { return command(4136, "before.sh"); },
         nullptr, 0, "APP_Application", R"(answer: legacy, result 0
status code 0 request 0x29: Failed to save Disaster Recovery Backup Pre/Post Commands in Rarazize database.\n
rows:
+ APP_WorkQueue id=6 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error ::onHalvornParametersReturn: APP_application::fetchCursor() failed error [1/integer overflow].
)"},
        {"the user who runs them", true, none, [this] { return user("runner", 1); }, nullptr, 0, nullptr,
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=6 componentNameId=40 attrName=PrePostUserName attrType=1 attrVal=runner created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=40 attrName=UsePrePostUser attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=7 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x54000142 userId=1 text=Halvorn properties changed
  messageId=0x550002F6 text=DR pre/post user changed by [admin]
alert alertId=1020 condition=7 halvornId=2 whomId=1 comments=The DR backup's pre/post user changed.\nThe DR backup's pre/post user is on.
  eventMessageId=0x4A00003F commentMessageId=0x53000041 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000042 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000042 argumentType=11 sequence=2 text=on
log:
error EvAlertEx: Alert [1020] condition [7] client [0] agent [0] user [1] [The DR backup's pre/post user changed.; The DR backup's pre/post user is on.]
)"},
        {"the same user", true, [this] { return user("runner", 1); }, [this] { return user("runner", 1); }, nullptr, 0,
         nullptr, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_WorkQueue id=9 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
)"},
        {"the same user no longer used", true, [this] { return user("runner", 1); },
         [this] { return user("runner", 0); }, nullptr, 0, nullptr, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=11 componentNameId=40 attrName=UsePrePostUser attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=11 componentNameId=40 attrName=UsePrePostUser attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=12 componentNameId=40 attrName=UsePrePostUser attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=11 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x54000142 userId=1 text=Halvorn properties changed
  messageId=0x550002F6 text=DR pre/post user changed by [admin]
alert alertId=1020 condition=7 halvornId=2 whomId=1 comments=The DR backup's pre/post user is off.
  eventMessageId=0x4A00003F commentMessageId=0x53000042 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000042 argumentType=11 sequence=1 text=off
log:
error EvAlertEx: Alert [1020] condition [7] client [0] agent [0] user [1] [The DR backup's pre/post user is off.]
)"},
        {"a user who cannot be stored", true, none, [this] { return user("runner", 1); }, "APP_SubClientProp", 1,
         nullptr, R"(answer: legacy, result 0
status code 0 request 0x29: Failed to configure Replication Set.
rows: none
records: none
log:
error ::onHalvornParametersReturn: Unable to setPrePostUserName, error [19]
)"},
        {"a user whose use cannot be stored", true, none, [this] { return user("runner", 1); }, "APP_SubClientProp", 2,
         nullptr, R"(answer: legacy, result 0
status code 0 request 0x29: Failed to configure Replication Set.
rows:
+ APP_SubClientProp id=13 componentNameId=40 attrName=PrePostUserName attrType=1 attrVal=runner created=<time> modified=0 hjpId=0
records:
alert alertId=1020 condition=7 halvornId=2 whomId=1 comments=The DR backup's pre/post user changed.
  eventMessageId=0x4A00003F commentMessageId=0x53000041 argumentType=14 sequence=1
log:
error ::onHalvornParametersReturn: Unable to setUsePrePostUser, error [19]
error EvAlertEx: Alert [1020] condition [7] client [0] agent [0] user [1] [The DR backup's pre/post user changed.]
)"},
        {"a user without the subclient", false, none, [this] { return user("runner", 1); }, nullptr, 0, nullptr,
         R"(answer: legacy, result 0
status code 0 request 0x29: Failed to save Disaster Recovery Backup Pre/Post Commands in Rarazize database.\n
rows:
+ APP_WorkQueue id=12 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error ::onHalvornParametersReturn: Unable to get default subclient for DR Backup.  Cannot save PrePost Props.
)"},
        {"a user that does not open", true, none,
         [] { return RequestItems().add(5513, "not sealed", 10).u32(7805, 4); }, nullptr, 0, nullptr,
         R"(answer: legacy, result 0
status code 0 request 0x29: Failed to configure Replication Set.
rows: none
records: none
log:
error ::onHalvornParametersReturn: failed to decrypt user name
)"},
        {"the user's password", true, none, [this] { return password("secret"); }, nullptr, 0, nullptr,
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=14 componentNameId=40 attrName=PrePostUserPassword attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=13 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x54000142 userId=1 text=Halvorn properties changed
  messageId=0x550002F7 text=DR pre/post user password changed by [admin]
alert alertId=1020 condition=7 halvornId=2 whomId=1 comments=The DR backup's pre/post user password changed.
  eventMessageId=0x4A00003F commentMessageId=0x53000043 argumentType=14 sequence=1
log:
error EvAlertEx: Alert [1020] condition [7] client [0] agent [0] user [1] [The DR backup's pre/post user password changed.]
)"},
        {"the same password", true, [this] { return password("secret"); }, [this] { return password("secret"); },
         nullptr, 0, nullptr, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_WorkQueue id=15 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
)"},
        {"a password that cannot be stored", true, none, [this] { return password("secret"); }, "APP_SubClientProp", 1,
         nullptr, R"(answer: legacy, result 0
status code 0 request 0x29: Failed to configure Replication Set.
rows: none
records: none
log:
error ::onHalvornParametersReturn: Error [19] returned from setPrePostUserPassword
)"},
        {"a password without the subclient", false, none, [this] { return password("secret"); }, nullptr, 0, nullptr,
         R"(answer: legacy, result 0
status code 0 request 0x29: Failed to save Disaster Recovery Backup Pre/Post Commands in Rarazize database.\n
rows:
+ APP_WorkQueue id=16 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error ::onHalvornParametersReturn: Unable to get default subclient for DR Backup.  Cannot save PrePost Props.
)"},
        {"a password that does not open", true, none,
         [] { return RequestItems().add(5514, "not sealed", 10).u32(7805, 4); }, nullptr, 0, nullptr,
         R"(answer: legacy, result 0
status code 0 request 0x29: Failed to configure Replication Set.
rows: none
records: none
log:
error ::onHalvornParametersReturn: failed to decrypt password
)"},
        {"the options, both", true, none, [] { return RequestItems().u32(15925, 3); }, nullptr, 0, nullptr,
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=16 componentNameId=40 attrName=PrePostOption attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=17 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x54000142 userId=1 text=Halvorn properties changed
  messageId=0x550002F8 text=DR pre/post options changed by [admin]
)"},
        {"the options, the second", true, none, [] { return RequestItems().u32(15925, 2); }, nullptr, 0, nullptr,
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=17 componentNameId=40 attrName=PrePostOption attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=18 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x54000142 userId=1 text=Halvorn properties changed
  messageId=0x550002F8 text=DR pre/post options changed by [admin]
)"},
        {"options that cannot be stored", true, none, [] { return RequestItems().u32(15925, 1); }, "APP_SubClientProp",
         1, nullptr, R"(answer: legacy, result 0
status code 0 request 0x29: Failed to save Disaster Recovery Backup Pre/Post Commands in Rarazize database.\n
rows:
+ APP_WorkQueue id=19 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error ::onHalvornParametersReturn: Error [19] returned from setPrePostOption
)"},
        {"the VSS switch turned on", true, none, [] { return RequestItems().u32(16263, 1); }, nullptr, 0, nullptr,
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=18 componentNameId=40 attrName=UseVSSEnabled attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=20 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x54000142 userId=1 text=Halvorn properties changed
  messageId=0x55000572 text=DR backup's use of VSS changed from [0] to [1]
alert alertId=1020 condition=7 halvornId=2 whomId=1 comments=The DR backup's use of VSS changed from [0] to [1].
  eventMessageId=0x4A00003F commentMessageId=0x530005DA argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530005DA argumentType=5 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530005DA argumentType=5 sequence=1 text=1
log:
error EvAlertEx: Alert [1020] condition [7] client [0] agent [0] user [1] [The DR backup's use of VSS changed from [0] to [1].]
)"},
        {"the VSS switch turned off", true, [] { return RequestItems().u32(16263, 1); },
         [] { return RequestItems().u32(16263, 0); }, nullptr, 0, nullptr, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=19 componentNameId=40 attrName=UseVSSEnabled attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=19 componentNameId=40 attrName=UseVSSEnabled attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=20 componentNameId=40 attrName=UseVSSEnabled attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=22 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x54000142 userId=1 text=Halvorn properties changed
  messageId=0x55000572 text=DR backup's use of VSS changed from [1] to [0]
alert alertId=1020 condition=7 halvornId=2 whomId=1 comments=The DR backup's use of VSS changed from [1] to [0].
  eventMessageId=0x4A00003F commentMessageId=0x530005DA argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530005DA argumentType=5 sequence=1 text=1
  eventMessageId=0x4A00003F commentMessageId=0x530005DA argumentType=5 sequence=1
log:
error EvAlertEx: Alert [1020] condition [7] client [0] agent [0] user [1] [The DR backup's use of VSS changed from [1] to [0].]
)"},
        {"the VSS switch kept", true, none, [] { return RequestItems().u32(16263, 0); }, nullptr, 0, nullptr,
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_WorkQueue id=23 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
)"},
        {"a VSS switch that cannot be stored", true, none, [] { return RequestItems().u32(16263, 1); },
         "APP_SubClientProp", 1, nullptr, R"(answer: legacy, result 0
status code 0 request 0x29: Failed to save Disaster Recovery Backup Use VSS Enabled in Rarazize database.\n
rows:
+ APP_WorkQueue id=24 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error ::onHalvornParametersReturn: Unable to setUseVSSEnabled, error [19]
)"},
        {"a VSS switch without the subclient", false, none, [] { return RequestItems().u32(16263, 1); }, nullptr, 0,
         nullptr, R"(answer: legacy, result 0
status code 0 request 0x29: Failed to save Disaster Recovery Backup Use VSS Enabled in Rarazize database.\n
rows:
+ APP_WorkQueue id=25 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error ::onHalvornParametersReturn: Unable to get subclient for DR Backup.  Cannot save isUseVSSEnabled Props.
)"},
        {"a VSS switch whose subclient cannot be read", true, none, [] { return RequestItems().u32(16263, 1); },
         nullptr, 0, "APP_SubClientProp", R"(answer: legacy, result 0
status code 0 request 0x29: Failed to save Disaster Recovery Backup Use VSS Enabled in Rarazize database.\n
rows:
+ APP_WorkQueue id=26 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error ::onHalvornParametersReturn: Unable to setUseVSSEnabled, error [1]
)"},
        {"a user whose subclient cannot be read", true, none, [this] { return user("runner", 1); }, nullptr, 0,
         "APP_SubClientProp", R"(answer: legacy, result 0
status code 0 request 0x29: Failed to configure Replication Set.
rows: none
records: none
log:
error ::onHalvornParametersReturn: Unable to setPrePostUserName, error [1]
)"},
        {"a password whose subclient cannot be read", true, none, [this] { return password("secret"); }, nullptr, 0,
         "APP_SubClientProp", R"(answer: legacy, result 0
status code 0 request 0x29: Failed to configure Replication Set.
rows: none
records: none
log:
error ::onHalvornParametersReturn: Error [1] returned from setPrePostUserPassword
)"},
        // A stored value whose row cannot be read: the item is not stored.
        {"a stored command that cannot be read", true, [] { return command(4136, "before.sh"); },
         [] { return command(4136, "later.sh"); }, nullptr, 0, "APP_SubClientProp", R"(answer: legacy, result 0
status code 0 request 0x29: Failed to save Disaster Recovery Backup Pre/Post Commands in Rarazize database.\n
rows:
+ APP_WorkQueue id=28 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error ::onHalvornParametersReturn: Unable to getPreCommand, error [1]
)"},
        {"a stored user that cannot be read", true, [this] { return user("runner", 1); },
         [this] { return user("other", 1); }, nullptr, 0, "APP_SubClientProp", R"(answer: legacy, result 0
status code 0 request 0x29: Failed to configure Replication Set.
rows: none
records: none
log:
error ::onHalvornParametersReturn: Unable to getPrePostUserName, error [1]
)"},
        {"a stored password that cannot be read", true, [this] { return password("secret"); },
         [this] { return password("other"); }, nullptr, 0, "APP_SubClientProp", R"(answer: legacy, result 0
status code 0 request 0x29: Failed to configure Replication Set.
rows: none
records: none
log:
error ::onHalvornParametersReturn: Error [1] returned from getPrePostUserPassword.
)"},
        {"a stored VSS switch that cannot be read", true, [] { return RequestItems().u32(16263, 1); },
         [] { return RequestItems().u32(16263, 0); }, nullptr, 0, "APP_SubClientProp", R"(answer: legacy, result 0
status code 0 request 0x29: Failed to save Disaster Recovery Backup Use VSS Enabled in Rarazize database.\n
rows:
+ APP_WorkQueue id=32 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error ::onHalvornParametersReturn: Unable to isUseVSSEnabled, error [1]
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sql("DELETE FROM APP_SubClientProp");
        sql("DELETE FROM APP_Application WHERE appTypeId = 1000");
        sql("DELETE FROM QZGlobalParam");
        if (c.subclient) seedSubclient(2, 1000, 1, 1, "default").id(40);
        const RequestItems first = c.before();
        if (first.count() > 0) {
            EXPECT_EQ(apply(first).reply.status(), 1u);
        }
        const RequestItems items = c.items();
        const std::string got =
            apply_outcome::outcomeOf([&] { return apply(items); }, {c.failingTable, c.nth, c.unreadable});
        EXPECT_EQ(got, c.outcome);
    }
}

// The DR backup subclient is the application of its type, whatever other
// application comes first.
TEST_F(DrBackupItems, TheSubclientIsFoundByItsType) {
    sql("INSERT INTO APP_Application (id, clientId, appTypeId) VALUES (39, 2, 33)");
    seedSubclient(2, 1000, 1, 1, "default").id(40);
    const RequestItems items = command(4136, "before.sh");
    EXPECT_EQ(apply_outcome::outcomeOf([&] { return apply(items); }), R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=40 attrName=PreCommand:2 attrType=1 attrVal=before.sh created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x54000142 userId=1 text=Halvorn properties changed
  messageId=0x550002F4 text=DR pre-backup command changed from [] to [before.sh]
alert alertId=1020 condition=7 halvornId=2 whomId=1 comments=The DR backup's pre-backup command changed from [] to [before.sh].
  eventMessageId=0x4A00003F commentMessageId=0x5300003F argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300003F argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300003F argumentType=11 sequence=1 text=before.sh
log:
error EvAlertEx: Alert [1020] condition [7] client [0] agent [0] user [1] [The DR backup's pre-backup command changed from [] to [before.sh].]
)");
}

}  // namespace dr_backup_items_test
