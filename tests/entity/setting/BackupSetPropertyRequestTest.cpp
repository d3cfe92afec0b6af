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
#include "tests/agents/DeniedReadsSweep.h"
#include "tests/entity/setting/ErrorLines.h"
#include "tests/entity/setting/WritesFailingSweep.h"
#include "tests/support/Outcome.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/SealedConsole.h"
#include "tests/support/Seeds.h"
#include "tests/support/SubclientEditFixture.h"
#include "tests/support/WriteFaults.h"

#include <gtest/gtest.h>

#include <functional>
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
    // A run's whole outcome: its answer, the rows it changed, its records and
    // its error lines.
    static std::string outcome(const LegacyAnswer& answer, const RowChanges& changes) {
        return outcomeText(legacyAnswerText(answer.result, answer.reply), changes);
    }
    static std::string outcome(const LegacyAnswer& answer, const RowSnapshot& before) {
        return outcome(answer, before.changesTo(RowSnapshot::take()));
    }
    // Every backup set changed last at one time, so that a run's change of it
    // shows whenever within the second the run falls.
    static void settleTimes() { sql("UPDATE APP_BackupSetName SET modified = " + std::to_string(kWeeklyTime)); }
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
        const char* outcome;
    };
    const Case cases[] = {
        {"rename and description",
         renamed(forBackupSet(kWeekly), "monthly")
             .text(itemId(Item::Description), "long keep")
             .u32(itemId(Item::End), 0),
         {"  530001DC [weekly] [monthly]", "  55000201 [] [long keep]"},
         {client, agent, set, "530001DC", "55000201"},
         "UserDescription",
         "long keep",
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_BackupSetName id=31 name=weekly refTime=0 modified=1700000000 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=31 name=monthly refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=2 componentNameId=31 attrName=UserDescription attrType=1 attrVal=long keep created=<time> modified=0 hjpId=0
records:
audit operation=0x54000114 userId=1 text=0x54000114
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x530001DC text=Backup set renamed from [weekly] to [monthly]
  messageId=0x55000201 text=0x55000201 (, long keep)
alert alertId=3020 condition=7 whomId=1 comments=Backup set renamed from [weekly] to [monthly]\n0x55000201 (, long keep)
  eventMessageId=0x4A00003F commentMessageId=0x530001DC argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001DC argumentType=11 sequence=1 text=weekly
  eventMessageId=0x4A00003F commentMessageId=0x530001DC argumentType=11 sequence=1 text=monthly
  eventMessageId=0x4A00003F commentMessageId=0x55000201 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x55000201 argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x55000201 argumentType=11 sequence=2 text=long keep
log:
error EvAlertEx: Alert [3020] condition [7] client [0] agent [0] user [1] [Backup set renamed from [weekly] to [monthly]; 0x55000201 (, long keep)]
)"},
        {"the same name and description change nothing",
         renamed(forBackupSet(kWeekly), "monthly").text(itemId(Item::Description), "long keep"),
         {},
         {},
         nullptr,
         nullptr,
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows: none
records: none
)"},
        {"flag word: my backup set, change journal and the wildcard content",
         forBackupSet(kWeekly).u32(itemId(Item::BackupSetFlags), 0x40 | 0x01 | 0x800).u32(itemId(Item::End), 0),
         {"  530001CB [0]", "  530001CF [0]", "  5300035A [monthly]"},
         {client, agent, set, "530001CB", "530001CF", "5300035A"},
         "UseChangeJournal",
         "1",
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_BackupSetName id=31 name=monthly refTime=0 modified=1700000000 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=31 name=monthly refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=3 componentNameId=31 attrName=MyBackupset attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=4 componentNameId=31 attrName=UseChangeJournal attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=5 componentNameId=31 attrName=WildCardContentBackupset attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000114 userId=1 text=0x54000114
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (monthly)
  messageId=0x530001CB text=0x530001CB
  messageId=0x530001CF text=0x530001CF
  messageId=0x5300035A text=Wildcard content enabled for backup set [monthly]
alert alertId=3020 condition=7 whomId=1 comments=0x530001CB (0)\n0x530001CF (0)\nWildcard content enabled for backup set [monthly]
  eventMessageId=0x4A00003F commentMessageId=0x530001CB argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001CB argumentType=5 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001CF argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530001CF argumentType=5 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300035A argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x5300035A argumentType=11 sequence=3 text=monthly
log:
error EvAlertEx: Alert [3020] condition [7] client [0] agent [0] user [1] [0x530001CB (0); 0x530001CF (0); Wildcard content enabled for backup set [monthly]]
)"},
        {"decompression on, then off",
         forBackupSet(kWeekly)
             .u32(itemId(Item::DecompressData), 1)
             .u32(itemId(Item::DecompressData), 2)
             .u32(itemId(Item::End), 0),
         {"  530001D5 [0]"},
         {client, agent, set, "530001D5"},
         "DecompressData",
         "1",
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_BackupSetName id=31 name=monthly refTime=0 modified=1700000000 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=31 name=monthly refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=6 componentNameId=31 attrName=DecompressData attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000114 userId=1 text=0x54000114
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (monthly)
  messageId=0x530001D5 text=0x530001D5
alert alertId=3020 condition=7 whomId=1 comments=0x530001D5 (0)
  eventMessageId=0x4A00003F commentMessageId=0x530001D5 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001D5 argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3020] condition [7] client [0] agent [0] user [1] [0x530001D5 (0)]
)"},
        {"fan-in moves to the named set",
         forBackupSet(kWeekly).add(itemId(Item::FanInBackupSet), "", 0).u32(itemId(Item::End), 0),
         {"  530003D7 [0]"},
         {client, agent, set, "530003D7"},
         "FanInBackupSet",
         "1",
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_BackupSetName id=31 name=monthly refTime=0 modified=1700000000 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_BackupSetName id=32 name=daily refTime=0 modified=1700000000 status=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=31 name=monthly refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=32 name=daily refTime=0 modified=<time> status=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=7 componentNameId=32 attrName=FanInBackupSet attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=8 componentNameId=31 attrName=FanInBackupSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000114 userId=1 text=0x54000114
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (monthly)
  messageId=0x530003D7 text=0x530003D7
alert alertId=3020 condition=7 whomId=1 comments=0x530003D7 (0)
  eventMessageId=0x4A00003F commentMessageId=0x530003D7 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530003D7 argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3020] condition [7] client [0] agent [0] user [1] [0x530003D7 (0)]
)"},
        {"an empty name is left",
         renamed(forBackupSet(kWeekly), ""),
         {},
         {},
         nullptr,
         nullptr,
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows: none
records: none
log:
error EvAppMgr::onMsgSetBackupsetProperties: Empty backupset name passed for backupSet=31
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settleTimes();
        const RowSnapshot before = RowSnapshot::take();
        const LegacyAnswer answer = send(c.items);
        EXPECT_TRUE(edited(answer)) << answer.reply.statusText();
        EXPECT_EQ(outcome(answer, before), c.outcome);
        EXPECT_EQ(recordedAlerts(), changeAlert(c.comments));
        EXPECT_EQ(auditEntries(), c.audit);
        if (c.property) {
            EXPECT_EQ(backupSetProperty(kWeekly, c.property), c.value);
        }
        forgetAuditsAndAlerts();
    }
    EXPECT_EQ(column("SELECT name FROM APP_BackupSetName WHERE id = 31"), std::vector<std::string>{"monthly"});
}

// Each kind of backup set takes the items that concern it, each change
// recorded once: the Db2 connect user, password, catalog flag and setting;
// the file-system archive bit and single-instance flag; the mailbox
// discovery; the NAS turbo flag; the SharePoint database flag with the
// on-demand flag of a release 14 client; the PostgreSQL discovery; the
// subclient policy; the on-demand flag that starts the default subclient's
// index cycle. Items before any identity, of another kind of set or of no
// row change nothing.
TEST_F(BackupSetPropertyRequestTest, EachKindOfBackupSetTakesItsItems) {
    SealedConsole console;
    const auto identity = [](uint32_t client, uint32_t appType, uint32_t instance, uint32_t backupSet) {
        const uint32_t ids[5] = {2, client, appType, instance, backupSet};
        RequestItems items;
        items.u32(itemId(Item::PropertyRequest), PropertyChange::BackupSetProperties)
            .add(itemId(Item::BackupSetIdentity), ids, sizeof ids);
        return items;
    };
    const auto sealed = [&](RequestItems items, ItemId id, const std::string& clear) {
        return console.addSealed(items, id, console.seal(clear));
    };
    const auto agentType = [](uint32_t type, const char* name) {
        sql("INSERT INTO APP_jOVType (type, name) VALUES (?1, ?2)", {static_cast<long long>(type), std::string(name)});
    };
    struct Case {
        const char* name;
        std::function<void()> world;
        std::function<RequestItems()> items;
        uint32_t user;
        const char* outcome;
    };
    const Case cases[] = {
        {"Db2: connect user, password, catalog connect and setting",
         [&] {
             agentType(37, "DB2");
             seedAgent(5, 37);
             seedInstance(45, "db2inst1");
             seedBackupSet(36, "SAMPLE");
             seedSubclient(5, 37, 45, 36, "default");
         },
         [&] {
             RequestItems items = sealed(identity(5, 37, 45, 36), Item::Db2ConnectUser, "db2admin");
             return sealed(items, Item::Db2ConnectPassword, "s3cret")
                 .u32(itemId(Item::Db2Options), 1)
                 .u32(itemId(Item::Db2Setting), 7)
                 .u32(itemId(Item::End), 0);
         },
         kAdmin, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_BackupSetName id=36 name=SAMPLE refTime=0 modified=1700000000 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=36 name=SAMPLE refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=2 componentNameId=36 attrName=DB2 Backup Set Setting attrType=7 attrVal=7 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=3 componentNameId=36 attrName=SQL Connect Password attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=4 componentNameId=36 attrName=SQL Connect User attrType=1 attrVal=db2admin created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=5 componentNameId=36 attrName=Use Catalog Connect attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000114 userId=1 text=0x54000114
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (DB2)
  messageId=0x550000CF text=0x550000CF (db2inst1)
  messageId=0x550000D0 text=0x550000D0 (SAMPLE)
  messageId=0x530001D8 text=0x530001D8 (, db2admin)
  messageId=0x530001D9 text=0x530001D9
  messageId=0x530001DA text=0x530001DA
  messageId=0x530001D7 text=0x530001D7 (0, 7)
alert alertId=3020 condition=7 whomId=1 comments=0x530001D8 (, db2admin)\n0x530001D9 (0)\n0x530001DA (0)\n0x530001D7 (0, 7)
  eventMessageId=0x4A00003F commentMessageId=0x530001D8 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001D8 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001D8 argumentType=11 sequence=1 text=db2admin
  eventMessageId=0x4A00003F commentMessageId=0x530001D9 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530001D9 argumentType=5 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530001DA argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530001DA argumentType=5 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530001D7 argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x530001D7 argumentType=6 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x530001D7 argumentType=6 sequence=4 text=7
log:
error EvAlertEx: Alert [3020] condition [7] client [0] agent [0] user [1] [0x530001D8 (, db2admin); 0x530001D9 (0); 0x530001DA (0); 0x530001D7 (0, 7)]
)"},
        {"Db2: the same user and setting again, the catalog connect off, the password stored again", [] {},
         [&] {
             RequestItems items = sealed(identity(5, 37, 45, 36), Item::Db2ConnectUser, "db2admin");
             return sealed(items, Item::Db2ConnectPassword, "s3cret")
                 .u32(itemId(Item::Db2Options), 2)
                 .u32(itemId(Item::Db2Setting), 7)
                 .u32(itemId(Item::End), 0);
         },
         kAdmin, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_BackupSetName id=36 name=SAMPLE refTime=0 modified=1700000000 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=36 name=SAMPLE refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_BackupSetProp id=3 componentNameId=36 attrName=SQL Connect Password attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
- APP_BackupSetProp id=5 componentNameId=36 attrName=Use Catalog Connect attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=3 componentNameId=36 attrName=SQL Connect Password attrType=1 attrVal=<sealed#1> created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=5 componentNameId=36 attrName=Use Catalog Connect attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=6 componentNameId=36 attrName=SQL Connect Password attrType=1 attrVal=<sealed#2> created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=7 componentNameId=36 attrName=Use Catalog Connect attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000114 userId=1 text=0x54000114
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (DB2)
  messageId=0x550000CF text=0x550000CF (db2inst1)
  messageId=0x550000D0 text=0x550000D0 (SAMPLE)
  messageId=0x530001D9 text=0x530001D9
  messageId=0x530001DB text=0x530001DB
alert alertId=3020 condition=7 whomId=1 comments=0x530001D9 (0)\n0x530001DB (0)
  eventMessageId=0x4A00003F commentMessageId=0x530001D9 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001D9 argumentType=5 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001DB argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530001DB argumentType=5 sequence=2
log:
error EvAlertEx: Alert [3020] condition [7] client [0] agent [0] user [1] [0x530001D9 (0); 0x530001DB (0)]
)"},
        {"file system: archive bit and single-instance silo", [] {},
         [&] {
             return identity(5, 33, 0, kWeekly)
                 .u32(itemId(Item::BackupSetArchiveBit), 1)
                 .u32(itemId(Item::SingleInstanceSilo), 1)
                 .u32(itemId(Item::End), 0);
         },
         kAdmin, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_BackupSetName id=31 name=weekly refTime=0 modified=1700000000 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=31 name=weekly refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=8 componentNameId=31 attrName=SingleInstanceSilo attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=9 componentNameId=31 attrName=UseArchiveBit attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000114 userId=1 text=0x54000114
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x530001C9 text=0x530001C9
alert alertId=3020 condition=7 whomId=1 comments=0x530001C9 (0)
  eventMessageId=0x4A00003F commentMessageId=0x530001C9 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001C9 argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3020] condition [7] client [0] agent [0] user [1] [0x530001C9 (0)]
)"},
        {"NAS: turbo on, the archive bit not a NAS set's",
         [&] {
             agentType(13, "NAS");
             seedAgent(5, 13);
             seedBackupSet(38, "filer");
             seedSubclient(5, 13, KZ_DEFAULT_INSTANCE_ID, 38, "default");
         },
         [&] {
             return identity(5, 13, 0, 38)
                 .u32(itemId(Item::NasTurboBackupSet), 1)
                 .u32(itemId(Item::BackupSetArchiveBit), 1)
                 .u32(itemId(Item::End), 0);
         },
         kAdmin, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_BackupSetName id=38 name=filer refTime=0 modified=1700000000 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=38 name=filer refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=10 componentNameId=38 attrName=NasTurboBackupset attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records: none
)"},
        {"Exchange mailbox: discovery on",
         [&] {
             agentType(8, "Exchange Mailbox");
             seedAgent(5, 8);
             seedBackupSet(35, "mailboxes");
             seedSubclient(5, 8, KZ_DEFAULT_INSTANCE_ID, 35, "default");
         },
         [&] { return identity(5, 8, 0, 35).u32(itemId(Item::AutoDiscover), 1).u32(itemId(Item::End), 0); }, kAdmin,
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_BackupSetName id=35 name=mailboxes refTime=0 modified=1700000000 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=35 name=mailboxes refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=11 componentNameId=35 attrName=EnableDiscovery attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000114 userId=1 text=0x54000114
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Exchange Mailbox)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (mailboxes)
  messageId=0x530001D3 text=Databases are discovered automatically
alert alertId=3020 condition=7 whomId=1 comments=Databases are discovered automatically
  eventMessageId=0x4A00003F commentMessageId=0x530001D3 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001D3 argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3020] condition [7] client [0] agent [0] user [1] [Databases are discovered automatically]
)"},
        {"SharePoint on a release 14 client: the database flag and the on-demand set",
         [&] {
             seedClient(7, "portal").release(14);
             agentType(78, "SharePoint Server");
             seedAgent(7, 78);
             seedInstance(46, "farm");
             seedBackupSet(39, "sites");
             seedSubclient(7, 78, 46, 39, "default");
         },
         [&] {
             return identity(7, 78, 46, 39)
                 .u32(itemId(Item::SharePointDatabaseV2), 1)
                 .u32(itemId(Item::BackupSetFlags), 0x04)
                 .u32(itemId(Item::End), 0);
         },
         kAdmin, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_BackupSetName id=39 name=sites refTime=0 modified=1700000000 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=39 name=sites refTime=0 modified=<time> status=64 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=12 componentNameId=39 attrName=SPDBBackupsetV2 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records: none
)"},
        {"PostgreSQL: auto discovery on",
         [&] {
             agentType(125, "PostgreSQL");
             seedAgent(5, 125);
             seedInstance(47, "pg-main");
             seedBackupSet(40, "dumps");
             seedSubclient(5, 125, 47, 40, "default");
         },
         [&] { return identity(5, 125, 47, 40).u32(itemId(Item::DbAutoDiscovery), 1).u32(itemId(Item::End), 0); },
         kAdmin, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_BackupSetName id=40 name=dumps refTime=0 modified=1700000000 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=40 name=dumps refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=13 componentNameId=40 attrName=Db Auto Discovery attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000114 userId=1 text=0x54000114
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (PostgreSQL)
  messageId=0x550000CF text=0x550000CF (pg-main)
  messageId=0x550000D0 text=0x550000D0 (dumps)
  messageId=0x530001D3 text=Databases are discovered automatically
alert alertId=3020 condition=7 whomId=1 comments=Databases are discovered automatically
  eventMessageId=0x4A00003F commentMessageId=0x530001D3 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001D3 argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3020] condition [7] client [0] agent [0] user [1] [Databases are discovered automatically]
)"},
        {"subclient policy associated by the administrator", [] {},
         [&] { return identity(5, 33, 0, kWeekly).u32(itemId(Item::SubclientPolicy), 50).u32(itemId(Item::End), 0); },
         kAdmin, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_BackupSetName id=31 name=weekly refTime=0 modified=1700000000 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=31 name=weekly refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=14 componentNameId=31 attrName=Associated subclient Policy attrType=7 attrVal=50 created=<time> modified=0 hjpId=0
records: none
)"},
        {"subclient policy refused to a user who may manage the agent only", [] {},
         [&] { return identity(5, 33, 0, kWeekly).u32(itemId(Item::SubclientPolicy), 51).u32(itemId(Item::End), 0); },
         kAlice, R"(answer: legacy, result 1
status code 0 request 0x29: User [alice] does not have the right to [Permission 177] on [Client [2] Agent [1030] Instance [1] Backup set [51]]
rows: none
records: none
log:
error EvAppMgr::onMsgSetBackupsetProperties: User [10] may not associate subclient policy [51]: User [alice] does not have the right to [Permission 177] on [Client [2] Agent [1030] Instance [1] Backup set [51]]
)"},
        {"on-demand: the default subclient starts its index cycle",
         [] { seedSubclient(5, 33, KZ_DEFAULT_INSTANCE_ID, kWeekly, "default").status(8); },
         [&] { return identity(5, 33, 0, kWeekly).u32(itemId(Item::BackupSetFlags), 0x04).u32(itemId(Item::End), 0); },
         kAdmin, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_BackupSetName id=31 name=weekly refTime=0 modified=1700000000 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=31 name=weekly refTime=0 modified=<time> status=64 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=1 componentNameId=12 attrName=NewIndexCycle attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records: none
)"},
        {"on-demand again: an index cycle already started is left",
         [] { sql("UPDATE APP_SubClientProp SET attrVal = '3' WHERE attrName = 'NewIndexCycle'"); },
         [&] { return identity(5, 33, 0, kWeekly).u32(itemId(Item::BackupSetFlags), 0x04).u32(itemId(Item::End), 0); },
         kAdmin, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_BackupSetName id=31 name=weekly refTime=0 modified=1700000000 status=64 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=31 name=weekly refTime=0 modified=<time> status=64 hjpId=0 hjpTime=0 origHJId=0 GUID=
records: none
)"},
        {"items before any identity and an item of no row", [] {},
         [&] {
             RequestItems items;
             items.u32(itemId(Item::PropertyRequest), PropertyChange::BackupSetProperties)
                 .text(itemId(Item::Description), "early")
                 .u32(itemId(Item::NasTurboBackupSet), 1)
                 .u32(itemId(Item::SingleInstanceSilo), 1)
                 .u32(itemId(Item::BackupSetFlags), 0x40)
                 .u32(itemId(Item::DbAutoDiscovery), 1)
                 .u32(9999, 1)
                 .u32(itemId(Item::End), 0);
             return items;
         },
         kAdmin, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows: none
records: none
log:
error EvAppMgr::onMsgSetBackupsetProperties: Error, USER_DESCRIPTION_ITEM,BackupSet not set for appType [0].
error EvAppMgr::onMsgSetBackupsetProperties: Could not set the NasTurbo flag for backupset id[0], backupset class not instantiated.
error EvAppMgr::onMsgSetBackupsetProperties: Error, SINGLE_INSTANCE_SILO_ITEM, FsBackupSet not set for appType [0].
error EvAppMgr::onMsgSetBackupsetProperties: Item [8499-BACKUPSET_PROPERTIES_FLAGS_ITEM] skipped: no backup set is named yet
error EvAppMgr::onMsgSetBackupsetProperties: Has received an unprocessed element type [9999-UNKNOWN_ITEM]
)"},
        {"mailbox and PostgreSQL items on a file-system set", [] {},
         [&] {
             return identity(5, 33, 0, kWeekly)
                 .u32(itemId(Item::AutoDiscover), 1)
                 .u32(itemId(Item::DiscoveryFlags), 0x200000)
                 .u32(itemId(Item::DbAutoDiscovery), 1)
                 .u32(itemId(Item::SharePointDatabaseV2), 1)
                 .u32(itemId(Item::End), 0);
         },
         kAdmin, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows: none
records: none
log:
error EvAppMgr::onMsgSetBackupsetProperties: Item [8553-AutoDiscover] skipped: the backup set of agent type [33] is no Exchange mailbox backup set
error EvAppMgr::onMsgSetBackupsetProperties: Item [15960-DiscoveryFlags] skipped: the backup set of agent type [33] is no Exchange mailbox backup set
)"},
        {"Db2: a user and a password that do not open are skipped, the setting after them stored", [] {},
         [&] {
             return identity(5, 37, 45, 36)
                 .text(itemId(Item::Db2ConnectUser), "db2plain")
                 .text(itemId(Item::Db2ConnectPassword), "plain")
                 .u32(itemId(Item::Db2Setting), 8)
                 .u32(itemId(Item::End), 0);
         },
         kAdmin, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_BackupSetName id=36 name=SAMPLE refTime=0 modified=1700000000 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=36 name=SAMPLE refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_BackupSetProp id=2 componentNameId=36 attrName=DB2 Backup Set Setting attrType=7 attrVal=7 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=15 componentNameId=36 attrName=DB2 Backup Set Setting attrType=7 attrVal=8 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=2 componentNameId=36 attrName=DB2 Backup Set Setting attrType=7 attrVal=7 created=<time> modified=<time> hjpId=0
records:
audit operation=0x54000114 userId=1 text=0x54000114
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (DB2)
  messageId=0x550000CF text=0x550000CF (db2inst1)
  messageId=0x550000D0 text=0x550000D0 (SAMPLE)
  messageId=0x530001D7 text=0x530001D7 (7, 8)
alert alertId=3020 condition=7 whomId=1 comments=0x530001D7 (7, 8)
  eventMessageId=0x4A00003F commentMessageId=0x530001D7 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001D7 argumentType=6 sequence=1 text=7
  eventMessageId=0x4A00003F commentMessageId=0x530001D7 argumentType=6 sequence=1 text=8
log:
error EvAppMgr::onMsgSetBackupsetProperties: failed to decrypt user name
error EvAppMgr::onMsgSetBackupsetProperties: failed to decrypt er password
error EvAlertEx: Alert [3020] condition [7] client [0] agent [0] user [1] [0x530001D7 (7, 8)]
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.world();
        settleTimes();
        const RowSnapshot before = RowSnapshot::take();
        const LegacyAnswer answer = console.send("onMsgGUIDataClient", c.items(), c.user, kOpenSession);
        EXPECT_EQ(outcome(answer, before), c.outcome);
        forgetAuditsAndAlerts();
    }
}

// The default moves from one backup set to another in one step: the target
// is set whatever its held object said, the others are cleared.
TEST_F(BackupSetPropertyRequestTest, DefaultMovesToTheNamedBackupSet) {
    RowSnapshot before = RowSnapshot::take();
    LegacyAnswer answer = send(forBackupSet(kWeekly).u32(itemId(Item::MakeDefaultBackupSet), 1));
    ASSERT_TRUE(edited(answer));
    EXPECT_EQ(outcome(answer, before), R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_BackupSetName id=31 name=weekly refTime=0 modified=1700000000 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_BackupSetName id=32 name=daily refTime=0 modified=0 status=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=31 name=weekly refTime=0 modified=<time> status=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=32 name=daily refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
records:
audit operation=0x54000114 userId=1 text=0x54000114
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x530001DD text=The backup set is now the default of its instance
alert alertId=3020 condition=7 whomId=1 comments=The backup set is now the default of its instance
  eventMessageId=0x4A00003F commentMessageId=0x530001DD argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001DD argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3020] condition [7] client [0] agent [0] user [1] [The backup set is now the default of its instance]
)");
    EXPECT_EQ(status(kWeekly) & 8, 8);
    EXPECT_EQ(status(kDaily) & 8, 0);
    EXPECT_EQ(recordedAlerts(), changeAlert({"  530001DD [0]"}));
    forgetAuditsAndAlerts();

    settleTimes();
    before = RowSnapshot::take();
    answer = send(forBackupSet(kWeekly).u32(itemId(Item::MakeDefaultBackupSet), 1));
    ASSERT_TRUE(edited(answer));
    EXPECT_EQ(outcome(answer, before), R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_BackupSetName id=31 name=weekly refTime=0 modified=1700000000 status=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_BackupSetName id=32 name=daily refTime=0 modified=1700000000 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=31 name=weekly refTime=0 modified=<time> status=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=32 name=daily refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
records: none
)");
    EXPECT_EQ(status(kWeekly) & 8, 8);
    EXPECT_EQ(recordedAlerts(), std::vector<std::string>{}) << "already the default";
}

// Refusals: rights on the resolved backup set, a backup set without any
// subclient, a name longer than the request's buffer; none changes anything.
TEST_F(BackupSetPropertyRequestTest, RefusedRequestsChangeNothing) {
    RowSnapshot before = RowSnapshot::take();
    LegacyAnswer answer = send(renamed(forBackupSet(kWeekly), "other"), kBob);
    EXPECT_EQ(outcome(answer, before), R"(answer: legacy, result 1
status code 0 request 0x29: User [bob] does not have the right to [Agent Management] on [Client [5] Agent [33] Instance [1] Backup set [31]]
rows: none
records:
alert alertId=3020 condition=12 whomId=11 comment=User [bob] does not have the right to [Agent Management] on [Client [5] Agent [33] Instance [1] Backup set [31]]
log:
error EvAppMgr::onMsgSetBackupsetProperties: User [bob] does not have the right to [Agent Management] on [Client [5] Agent [33] Instance [1] Backup set [31]]
error EvAlertEx: Alert [3020] condition [12] client [0] agent [0] user [11] []
)");
    ASSERT_TRUE(answer.reply.hasStatus());
    EXPECT_EQ(answer.reply.status(), 0u);
    EXPECT_EQ(answer.reply.statusText().substr(0, 10), "User [bob]");

    seedBackupSet(33, "empty");
    before = RowSnapshot::take();
    answer = send(renamed(forBackupSet(33), "other"));
    EXPECT_EQ(outcome(answer, before), R"(answer: legacy, result 1
status code 0 request 0x29: The backup set properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetBackupsetProperties: Failed to get ApplicationId; halvorn=2 client=5 appType=33 instance=1 backupSet=33 subClient=0.
)");
    ASSERT_TRUE(answer.reply.hasStatus());
    EXPECT_EQ(answer.reply.status(), 0u);

    before = RowSnapshot::take();
    answer = send(renamed(forBackupSet(kWeekly), std::string(2048, 'n')));
    EXPECT_EQ(outcome(answer, before), R"(answer: legacy, result 1
status code 0 request 0x29: The backup set properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetBackupsetProperties: A backup set name of [2048] bytes is refused: at most [2043] fit
)");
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
    RowSnapshot before = RowSnapshot::take();
    LegacyAnswer answer = decompress(2);
    ASSERT_TRUE(edited(answer));
    EXPECT_EQ(outcome(answer, before), R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_BackupSetName id=34 name=volumes refTime=0 modified=0 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=34 name=volumes refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=2 componentNameId=34 attrName=DecompressData attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000114 userId=1 text=0x54000114
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (NetWare File System)
  messageId=0x550000D0 text=0x550000D0 (volumes)
  messageId=0x530001D5 text=0x530001D5
alert alertId=3020 condition=7 whomId=1 comments=0x530001D5 (0)
  eventMessageId=0x4A00003F commentMessageId=0x530001D5 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001D5 argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3020] condition [7] client [0] agent [0] user [1] [0x530001D5 (0)]
)");
    EXPECT_EQ(backupSetProperty(kVolumes, "DecompressData"), "1");
    EXPECT_EQ(timesLeft(), 4);

    ASSERT_TRUE(edited(decompress(0)));
    settleTimes();
    before = RowSnapshot::take();
    answer = decompress(1);
    ASSERT_TRUE(edited(answer));
    EXPECT_EQ(outcome(answer, before), R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_BackupSetName id=34 name=volumes refTime=0 modified=1700000000 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=34 name=volumes refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_BackupSetProp id=3 componentNameId=34 attrName=DecompressData attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=3 componentNameId=34 attrName=DecompressData attrType=7 attrVal=0 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=4 componentNameId=34 attrName=DecompressData attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
- APP_SubClientProp id=1 componentNameId=7 attrName=BackupTime:1 attrType=7 attrVal=1700000000 created=0 modified=0 hjpId=0
- APP_SubClientProp id=2 componentNameId=7 attrName=BackupTime:2 attrType=7 attrVal=1700000100 created=0 modified=0 hjpId=0
- APP_SubClientProp id=3 componentNameId=8 attrName=BackupTime:1 attrType=7 attrVal=1700000000 created=0 modified=0 hjpId=0
- APP_SubClientProp id=4 componentNameId=8 attrName=BackupTime:2 attrType=7 attrVal=1700000100 created=0 modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=7 attrName=BackupTime:1 attrType=7 attrVal=1700000000 created=0 modified=<time> hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=BackupTime:2 attrType=7 attrVal=1700000100 created=0 modified=<time> hjpId=0
+ APP_SubClientProp id=3 componentNameId=8 attrName=BackupTime:1 attrType=7 attrVal=1700000000 created=0 modified=<time> hjpId=0
+ APP_SubClientProp id=4 componentNameId=8 attrName=BackupTime:2 attrType=7 attrVal=1700000100 created=0 modified=<time> hjpId=0
+ APP_SubClientProp id=5 componentNameId=7 attrName=ReasonForClearBackupTime attrType=7 attrVal=5 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=8 attrName=ReasonForClearBackupTime attrType=7 attrVal=5 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000114 userId=1 text=0x54000114
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (NetWare File System)
  messageId=0x550000D0 text=0x550000D0 (volumes)
  messageId=0x530001D5 text=0x530001D5
alert alertId=3020 condition=7 whomId=1 comments=0x530001D5 (0)
  eventMessageId=0x4A00003F commentMessageId=0x530001D5 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001D5 argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3020] condition [7] client [0] agent [0] user [1] [0x530001D5 (0)]
)");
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
    RowSnapshot before = RowSnapshot::take();
    LegacyAnswer answer = discovery(0x200000 | 0x800000);
    ASSERT_TRUE(edited(answer));
    EXPECT_EQ(outcome(answer, before), R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_BackupSetName id=35 name=mailboxes refTime=0 modified=0 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=35 name=mailboxes refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=2 componentNameId=35 attrName=StorageGrpForDiscContent attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=3 componentNameId=35 attrName=ActiveDirGrpForDiscContent attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=4 componentNameId=35 attrName=EnableDiscovery attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000114 userId=1 text=0x54000114
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Exchange Mailbox)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (mailboxes)
  messageId=0x530001DE text=0x530001DE
  messageId=0x530001E0 text=0x530001E0
  messageId=0x530001D3 text=Databases are discovered automatically
alert alertId=3020 condition=7 whomId=1 comments=0x530001DE (0)\n0x530001E0 (0)\nDatabases are discovered automatically
  eventMessageId=0x4A00003F commentMessageId=0x530001DE argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001DE argumentType=5 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001E0 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530001E0 argumentType=5 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530001D3 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530001D3 argumentType=5 sequence=3
log:
error EvAlertEx: Alert [3020] condition [7] client [0] agent [0] user [1] [0x530001DE (0); 0x530001E0 (0); Databases are discovered automatically]
)");
    EXPECT_EQ(backupSetProperty(kMailboxSet, "StorageGrpForDiscContent"), "1");
    EXPECT_EQ(backupSetProperty(kMailboxSet, "EnableDiscovery"), "1");
    EXPECT_EQ(recordedAlerts(), changeAlert({"  530001DE [0]", "  530001E0 [0]", "  530001D3 [0]"}));
    forgetAuditsAndAlerts();

    settleTimes();
    before = RowSnapshot::take();
    answer = discovery(0);
    ASSERT_TRUE(edited(answer));
    EXPECT_EQ(outcome(answer, before), R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_BackupSetName id=35 name=mailboxes refTime=0 modified=1700000000 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=35 name=mailboxes refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_BackupSetProp id=2 componentNameId=35 attrName=StorageGrpForDiscContent attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
- APP_BackupSetProp id=3 componentNameId=35 attrName=ActiveDirGrpForDiscContent attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
- APP_BackupSetProp id=4 componentNameId=35 attrName=EnableDiscovery attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=2 componentNameId=35 attrName=StorageGrpForDiscContent attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=3 componentNameId=35 attrName=ActiveDirGrpForDiscContent attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=4 componentNameId=35 attrName=EnableDiscovery attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=5 componentNameId=35 attrName=StorageGrpForDiscContent attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=6 componentNameId=35 attrName=ActiveDirGrpForDiscContent attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=7 componentNameId=35 attrName=EnableDiscovery attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000114 userId=1 text=0x54000114
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Exchange Mailbox)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (mailboxes)
  messageId=0x530001DF text=0x530001DF
  messageId=0x530001E1 text=0x530001E1
  messageId=0x530001D4 text=Databases are not discovered automatically
alert alertId=3020 condition=7 whomId=1 comments=0x530001DF (0)\n0x530001E1 (0)\nDatabases are not discovered automatically
  eventMessageId=0x4A00003F commentMessageId=0x530001DF argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001DF argumentType=5 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001E1 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530001E1 argumentType=5 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530001D4 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530001D4 argumentType=5 sequence=3
log:
error EvAlertEx: Alert [3020] condition [7] client [0] agent [0] user [1] [0x530001DF (0); 0x530001E1 (0); Databases are not discovered automatically]
)");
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
    RowSnapshot before = RowSnapshot::take();
    LegacyAnswer answer = request();
    ASSERT_TRUE(edited(answer));
    EXPECT_EQ(outcome(answer, before), R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_Application id=7 clientId=5 appTypeId=37 instance=45 backupSet=36 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=default subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7 clientId=5 appTypeId=37 instance=45 backupSet=36 appNumber=0 dataArchGrpID=1 logArchGrpID=3 refTime=0 modified=0 subclientName=default subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_BackupSetName id=36 name=SAMPLE refTime=0 modified=0 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=36 name=SAMPLE refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=2 componentNameId=36 attrName=Default Index SP attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x54000114 userId=1 text=0x54000114
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (DB2)
  messageId=0x550000CF text=0x550000CF (db2inst1)
  messageId=0x550000D0 text=0x550000D0 (SAMPLE)
  messageId=0x530001E4 text=0x530001E4 (Default Policy, Gold Policy)
alert alertId=3020 condition=7 whomId=1 comments=0x530001E4 (Default Policy, Gold Policy)
  eventMessageId=0x4A00003F commentMessageId=0x530001E4 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001E4 argumentType=11 sequence=1 text=Default Policy
  eventMessageId=0x4A00003F commentMessageId=0x530001E4 argumentType=11 sequence=1 text=Gold Policy
log:
error EvAlertEx: Alert [3020] condition [7] client [0] agent [0] user [1] [0x530001E4 (Default Policy, Gold Policy)]
)");
    EXPECT_EQ(logPolicies(), (std::vector<std::string>{"default=3", "gone=1", "removed=1"}));
    unsigned long policy = 0;
    ASSERT_EQ(DB2DatabaseBackupSet(kSample).getDefaultIndexSP(policy), 0);
    EXPECT_EQ(policy, 3u);
    EXPECT_EQ(recordedAlerts(), changeAlert({"  530001E4 [Default Policy] [Gold Policy]"}));
    forgetAuditsAndAlerts();

    settleTimes();
    before = RowSnapshot::take();
    answer = request();
    ASSERT_TRUE(edited(answer));
    EXPECT_EQ(outcome(answer, before), R"(answer: legacy, result 0
status code 1 request 0x29: 
rows: none
records: none
)");
    EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
}

// The Db2 index policy and the default and fan-in flags of a file-system
// backup set, each request with each of its reads denied in turn, its error
// lines beside its answer: a list or a lookup that cannot be read fails the
// request before it writes, a subclient whose state cannot be read is
// skipped, and a read of a write fails it with what came before kept.
TEST_F(BackupSetPropertyRequestTest, PolicyAndDefaultItemsWithEachReadDenied) {
    sql("INSERT INTO APP_jOVType (type, name) VALUES (37, 'DB2')");
    seedAgent(5, 37);
    seedInstance(45, "db2inst1");
    seedBackupSet(36, "SAMPLE");
    seedSubclient(5, 37, 45, 36, "default").dataPolicy(1).logPolicy(1);
    seedSubclient(5, 37, 45, 36, "gone").status(4).dataPolicy(1).logPolicy(1);
    settleTimes();
    const auto sweep = [&](const RequestItems& items) {
        DeniedReadsSweep reads(outcomeWithoutLogText);
        return reads.everyRead([&] {
            const EvLogCapture capture;
            const LegacyAnswer answer = send(items);
            return legacyAnswerText(answer.result, answer.reply) + "logged:\n" + errorLines(capture);
        });
    };
    const uint32_t db2[5] = {2, kClient, 37, 45, 36};
    RequestItems policy;
    policy.u32(itemId(Item::PropertyRequest), PropertyChange::BackupSetProperties)
        .add(itemId(Item::BackupSetIdentity), db2, sizeof db2)
        .u32(itemId(Item::Db2ArchiveGroup), 3)
        .u32(itemId(Item::End), 0);
    EXPECT_EQ(sweep(policy), R"(whole, 44 reads:
answer: legacy, result 0
status code 1 request 0x29: 
logged:
error EvAlertEx: Alert [3020] condition [7] client [0] agent [0] user [1] [0x530001E4 (Default Policy, Gold Policy)]
rows:
- APP_Application id=7 clientId=5 appTypeId=37 instance=45 backupSet=36 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=default subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7 clientId=5 appTypeId=37 instance=45 backupSet=36 appNumber=0 dataArchGrpID=1 logArchGrpID=3 refTime=0 modified=0 subclientName=default subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_BackupSetName id=36 name=SAMPLE refTime=0 modified=1700000000 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=36 name=SAMPLE refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=2 componentNameId=36 attrName=Default Index SP attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x54000114 userId=1 text=0x54000114
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (DB2)
  messageId=0x550000CF text=0x550000CF (db2inst1)
  messageId=0x550000D0 text=0x550000D0 (SAMPLE)
  messageId=0x530001E4 text=0x530001E4 (Default Policy, Gold Policy)
alert alertId=3020 condition=7 whomId=1 comments=0x530001E4 (Default Policy, Gold Policy)
  eventMessageId=0x4A00003F commentMessageId=0x530001E4 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001E4 argumentType=11 sequence=1 text=Default Policy
  eventMessageId=0x4A00003F commentMessageId=0x530001E4 argumentType=11 sequence=1 text=Gold Policy
read 1 UMBrowserSessions:
answer: legacy, result 1
status code 0 request 0x29: The backup set properties could not be set.
logged:
error EvBrowserSession: Cannot read browser session [7]: [access to UMBrowserSessions.id is prohibited]
error EvAppMgr::onMsgSetBackupsetProperties: Browser session id [7] has been closed.
rows: none
records: none
read 2 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The backup set properties could not be set.
logged:
error EvAppMgr::onMsgSetBackupsetProperties: Get Sub Client List Failed

rows: none
records: none
read 3 APP_SubClientProp: as read 2 APP_Application
read 4 APP_Application: as the whole run
read 5 APP_InstanceName: as the whole run
read 6 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The backup set properties could not be set.
logged:
error EvAppMgr::onMsgSetBackupsetProperties: Failed to get ApplicationId; halvorn=2 client=5 appType=37 instance=45 backupSet=36 subClient=7.
rows: none
records: none
read 7 APP_InstanceName: as read 6 APP_Application
read 8 UMUsers:
answer: legacy, result 1
status code 0 request 0x29: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
logged:
error EvSecurityMgr: Rights check [canManageApplication] for user [1] failed while reading the user: [access to UMUsers.login is prohibited]
error EvAppMgr::onMsgSetBackupsetProperties: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
error EvAlertEx: Alert [3020] condition [12] client [0] agent [0] user [1] []
rows: none
records:
alert alertId=3020 condition=12 whomId=1 comment=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
read 9 APP_BackupSetName: as the whole run
read 10 APP_BackupSetName: as the whole run
read 11 APP_Application: as the whole run
read 12 APP_BackupSetProp: as the whole run
read 13 APP_BackupSetName:
answer: legacy, result 1
status code 0 request 0x29: The backup set properties could not be set.
logged:
error EvAppMgr::onMsgSetBackupsetProperties: Failed lookup; backupSet=36
rows: none
records: none
read 14 APP_BackupSetName: as read 13 APP_BackupSetName
read 15 APP_Application: as read 13 APP_BackupSetName
read 16 APP_BackupSetProp: as read 13 APP_BackupSetName
read 17 APP_Client: the whole run but
  -   messageId=0x550000CA text=0x550000CA (alpha)
  +   messageId=0x550000CA text=0x550000CA ()
read 18 APP_jOVType: the whole run but
  -   messageId=0x550000CE text=0x550000CE (DB2)
  +   messageId=0x550000CE text=0x550000CE ()
read 19 APP_jOVType: the whole run but
  -   messageId=0x550000CF text=0x550000CF (db2inst1)
read 20 APP_InstanceName: the whole run but
  -   messageId=0x550000CF text=0x550000CF (db2inst1)
  +   messageId=0x550000CF text=0x550000CF ()
read 21 APP_BackupSetName: the whole run but
  -   messageId=0x550000D0 text=0x550000D0 (SAMPLE)
  +   messageId=0x550000D0 text=0x550000D0 ()
read 22 APP_Application: the whole run but
  - - APP_Application id=7 clientId=5 appTypeId=37 instance=45 backupSet=36 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=default subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
  - + APP_Application id=7 clientId=5 appTypeId=37 instance=45 backupSet=36 appNumber=0 dataArchGrpID=1 logArchGrpID=3 refTime=0 modified=0 subclientName=default subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
  - + APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
read 23 APP_Application: as the whole run
read 24 APP_InstanceName: as the whole run
read 25 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The backup set properties could not be set.
logged:
error EvAppMgr::onMsgSetBackupsetProperties: Failed to set archive group. Failed to get ApplicationId.
rows: none
records: none
read 26 APP_InstanceName: as read 25 APP_Application
read 27 APP_Application: the whole run but
  + error EvAppMgr::onMsgSetBackupsetProperties: Error [23] returned from isDeleted.
  - - APP_Application id=7 clientId=5 appTypeId=37 instance=45 backupSet=36 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=default subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
  - + APP_Application id=7 clientId=5 appTypeId=37 instance=45 backupSet=36 appNumber=0 dataArchGrpID=1 logArchGrpID=3 refTime=0 modified=0 subclientName=default subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
  - + APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
read 28 APP_Application: the whole run but
  + error EvAppMgr::onMsgSetBackupsetProperties: Error [23] returned from isUninstalled.
  - - APP_Application id=7 clientId=5 appTypeId=37 instance=45 backupSet=36 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=default subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
  - + APP_Application id=7 clientId=5 appTypeId=37 instance=45 backupSet=36 appNumber=0 dataArchGrpID=1 logArchGrpID=3 refTime=0 modified=0 subclientName=default subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
  - + APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
read 29 APP_SubClientProp: the whole run but
  + error EvAppMgr::onMsgSetBackupsetProperties: Error [-1] returned from isUninstalled.
  - - APP_Application id=7 clientId=5 appTypeId=37 instance=45 backupSet=36 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=default subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
  - + APP_Application id=7 clientId=5 appTypeId=37 instance=45 backupSet=36 appNumber=0 dataArchGrpID=1 logArchGrpID=3 refTime=0 modified=0 subclientName=default subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
  - + APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
read 30 archGroup:
answer: legacy, result 1
status code 0 request 0x29: The storage policy does not exist; subclients cannot be associated with it.
logged:
error StoragePolicyMoves: Reading storage-policy rows failed: access to archGroup.AuxCopyAlertGB is prohibited
error EvSubClient::addStoragePoliciesForSubclient: Error: 1 checkIsStoragePolicyEntityAssociationAllowed failed with return code [587205744] for subclientid[7], DataSP[0], LogSP[3]
rows: none
records: none
read 31 SMDataSetToSubClientMap: as the whole run
read 32 JMJobStats: the whole run but
  + error KZManageDBForJM::areBackupsRunningForSubClient: Reading the running jobs failed: access to JMJobStats.appId is prohibited
read 33 archGroup: as the whole run
read 34 archGroup: as the whole run
read 35 APP_Application: as the whole run
read 36 APP_InstanceName: as the whole run
read 37 APP_Application: as read 25 APP_Application
read 38 APP_InstanceName: as read 25 APP_Application
read 39 APP_Application: the whole run but
  + error EvAppMgr::onMsgSetBackupsetProperties: Error [23] returned from isDeleted.
read 40 APP_Application: the whole run but
  + error EvAppMgr::onMsgSetBackupsetProperties: Error [23] returned from isUninstalled.
read 41 APP_SubClientProp: as read 40 APP_Application
read 42 APP_BackupSetProp:
answer: legacy, result 1
status code 0 request 0x29: The backup set properties could not be set.
logged:
rows: none
records: none
read 43 archGroup: the whole run but
  - error EvAlertEx: Alert [3020] condition [7] client [0] agent [0] user [1] [0x530001E4 (Default Policy, Gold Policy)]
  + error EvAlertEx: Alert [3020] condition [7] client [0] agent [0] user [1] [0x530001E4 (, Gold Policy)]
  -   messageId=0x530001E4 text=0x530001E4 (Default Policy, Gold Policy)
  - alert alertId=3020 condition=7 whomId=1 comments=0x530001E4 (Default Policy, Gold Policy)
  +   messageId=0x530001E4 text=0x530001E4 (, Gold Policy)
  + alert alertId=3020 condition=7 whomId=1 comments=0x530001E4 (, Gold Policy)
  -   eventMessageId=0x4A00003F commentMessageId=0x530001E4 argumentType=11 sequence=1 text=Default Policy
  +   eventMessageId=0x4A00003F commentMessageId=0x530001E4 argumentType=11 sequence=1
read 44 archGroup: the whole run but
  - error EvAlertEx: Alert [3020] condition [7] client [0] agent [0] user [1] [0x530001E4 (Default Policy, Gold Policy)]
  + error EvAlertEx: Alert [3020] condition [7] client [0] agent [0] user [1] [0x530001E4 (Default Policy, )]
  -   messageId=0x530001E4 text=0x530001E4 (Default Policy, Gold Policy)
  - alert alertId=3020 condition=7 whomId=1 comments=0x530001E4 (Default Policy, Gold Policy)
  +   messageId=0x530001E4 text=0x530001E4 (Default Policy, )
  + alert alertId=3020 condition=7 whomId=1 comments=0x530001E4 (Default Policy, )
  -   eventMessageId=0x4A00003F commentMessageId=0x530001E4 argumentType=11 sequence=1 text=Gold Policy
  +   eventMessageId=0x4A00003F commentMessageId=0x530001E4 argumentType=11 sequence=1
)");
    EXPECT_EQ(sweep(forBackupSet(kWeekly)
                        .u32(itemId(Item::MakeDefaultBackupSet), 1)
                        .u32(itemId(Item::FanInBackupSet), 1)
                        .u32(itemId(Item::End), 0)),
              R"(whole, 38 reads:
answer: legacy, result 0
status code 1 request 0x29: 
logged:
error EvAlertEx: Alert [3020] condition [7] client [0] agent [0] user [1] [The backup set is now the default of its instance; 0x530003D7 (0)]
rows:
- APP_BackupSetName id=31 name=weekly refTime=0 modified=1700000000 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_BackupSetName id=32 name=daily refTime=0 modified=1700000000 status=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=31 name=weekly refTime=0 modified=<time> status=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=32 name=daily refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=2 componentNameId=32 attrName=FanInBackupSet attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=3 componentNameId=31 attrName=FanInBackupSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000114 userId=1 text=0x54000114
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x530001DD text=The backup set is now the default of its instance
  messageId=0x530003D7 text=0x530003D7
alert alertId=3020 condition=7 whomId=1 comments=The backup set is now the default of its instance\n0x530003D7 (0)
  eventMessageId=0x4A00003F commentMessageId=0x530001DD argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001DD argumentType=5 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530003D7 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530003D7 argumentType=5 sequence=2
read 1 UMBrowserSessions:
answer: legacy, result 1
status code 0 request 0x29: The backup set properties could not be set.
logged:
error EvBrowserSession: Cannot read browser session [7]: [access to UMBrowserSessions.id is prohibited]
error EvAppMgr::onMsgSetBackupsetProperties: Browser session id [7] has been closed.
rows: none
records: none
read 2 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The backup set properties could not be set.
logged:
error EvAppMgr::onMsgSetBackupsetProperties: Get Sub Client List Failed

rows: none
records: none
read 3 APP_SubClientProp: as read 2 APP_Application
read 4 APP_Application: as the whole run
read 5 APP_InstanceName: as the whole run
read 6 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The backup set properties could not be set.
logged:
error EvAppMgr::onMsgSetBackupsetProperties: Failed to get ApplicationId; halvorn=2 client=5 appType=33 instance=1 backupSet=31 subClient=5.
rows: none
records: none
read 7 APP_InstanceName: as read 6 APP_Application
read 8 UMUsers:
answer: legacy, result 1
status code 0 request 0x29: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
logged:
error EvSecurityMgr: Rights check [canManageApplication] for user [1] failed while reading the user: [access to UMUsers.login is prohibited]
error EvAppMgr::onMsgSetBackupsetProperties: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
error EvAlertEx: Alert [3020] condition [12] client [0] agent [0] user [1] []
rows: none
records:
alert alertId=3020 condition=12 whomId=1 comment=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
read 9 APP_BackupSetName: as the whole run
read 10 APP_BackupSetName: as the whole run
read 11 APP_Application: as the whole run
read 12 APP_BackupSetProp: as the whole run
read 13 APP_Client: the whole run but
  -   messageId=0x550000CA text=0x550000CA (alpha)
  +   messageId=0x550000CA text=0x550000CA ()
read 14 APP_jOVType: the whole run but
  -   messageId=0x550000CE text=0x550000CE (Windows File System)
  +   messageId=0x550000CE text=0x550000CE ()
read 15 APP_jOVType: as the whole run
read 16 APP_BackupSetName: the whole run but
  -   messageId=0x550000D0 text=0x550000D0 (weekly)
  +   messageId=0x550000D0 text=0x550000D0 ()
read 17 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The backup set properties could not be set.
logged:
error EvAppMgr::onMsgSetBackupsetProperties: Error [-1] returned from getBackupSetList.
rows: none
records: none
read 18 APP_BackupSetName: as read 17 APP_Application
read 19 APP_BackupSetName: as the whole run
read 20 APP_BackupSetName: as the whole run
read 21 APP_Application: as the whole run
read 22 APP_BackupSetProp: as the whole run
read 23 APP_BackupSetName: as the whole run
read 24 APP_BackupSetName: as the whole run
read 25 APP_Application: as the whole run
read 26 APP_BackupSetProp: as the whole run
read 27 APP_BackupSetName: as the whole run
read 28 APP_BackupSetName: as the whole run
read 29 APP_Application: as the whole run
read 30 APP_BackupSetProp: as the whole run
read 31 APP_Application: the whole run but
  - answer: legacy, result 0
  - status code 1 request 0x29: 
  + answer: legacy, result 1
  + status code 0 request 0x29: The backup set properties could not be set.
  - error EvAlertEx: Alert [3020] condition [7] client [0] agent [0] user [1] [The backup set is now the default of its instance; 0x530003D7 (0)]
  + error EvAppMgr::onMsgSetBackupsetProperties: Error [23] returned from getBackupSetList.
  + error EvAlertEx: Alert [3020] condition [7] client [0] agent [0] user [1] [The backup set is now the default of its instance]
  - + APP_BackupSetProp id=2 componentNameId=32 attrName=FanInBackupSet attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
  - + APP_BackupSetProp id=3 componentNameId=31 attrName=FanInBackupSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  -   messageId=0x530003D7 text=0x530003D7
  - alert alertId=3020 condition=7 whomId=1 comments=The backup set is now the default of its instance\n0x530003D7 (0)
  + alert alertId=3020 condition=7 whomId=1 comments=The backup set is now the default of its instance
  -   eventMessageId=0x4A00003F commentMessageId=0x530003D7 argumentType=14 sequence=2
  -   eventMessageId=0x4A00003F commentMessageId=0x530003D7 argumentType=5 sequence=2
read 32 APP_BackupSetName: as read 31 APP_Application
read 33 APP_BackupSetName: as the whole run
read 34 APP_BackupSetName: as the whole run
read 35 APP_Application: as the whole run
read 36 APP_BackupSetProp: as the whole run
read 37 APP_BackupSetProp: the whole run but
  - answer: legacy, result 0
  - status code 1 request 0x29: 
  + answer: legacy, result 1
  + status code 0 request 0x29: The backup set properties could not be set.
  - error EvAlertEx: Alert [3020] condition [7] client [0] agent [0] user [1] [The backup set is now the default of its instance; 0x530003D7 (0)]
  + error EvAppMgr::onMsgSetBackupsetProperties: Error on clearFanInBackupSet
  + error EvAlertEx: Alert [3020] condition [7] client [0] agent [0] user [1] [The backup set is now the default of its instance]
  - + APP_BackupSetProp id=2 componentNameId=32 attrName=FanInBackupSet attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
  - + APP_BackupSetProp id=3 componentNameId=31 attrName=FanInBackupSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  -   messageId=0x530003D7 text=0x530003D7
  - alert alertId=3020 condition=7 whomId=1 comments=The backup set is now the default of its instance\n0x530003D7 (0)
  + alert alertId=3020 condition=7 whomId=1 comments=The backup set is now the default of its instance
  -   eventMessageId=0x4A00003F commentMessageId=0x530003D7 argumentType=14 sequence=2
  -   eventMessageId=0x4A00003F commentMessageId=0x530003D7 argumentType=5 sequence=2
read 38 APP_BackupSetProp: the whole run but
  - answer: legacy, result 0
  - status code 1 request 0x29: 
  + answer: legacy, result 1
  + status code 0 request 0x29: The backup set properties could not be set.
  - error EvAlertEx: Alert [3020] condition [7] client [0] agent [0] user [1] [The backup set is now the default of its instance; 0x530003D7 (0)]
  + error EvAppMgr::onMsgSetBackupsetProperties: Error [23] returned from update of the backup set [31].
  + error EvAlertEx: Alert [3020] condition [7] client [0] agent [0] user [1] [The backup set is now the default of its instance]
  - + APP_BackupSetProp id=3 componentNameId=31 attrName=FanInBackupSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  -   messageId=0x530003D7 text=0x530003D7
  - alert alertId=3020 condition=7 whomId=1 comments=The backup set is now the default of its instance\n0x530003D7 (0)
  + alert alertId=3020 condition=7 whomId=1 comments=The backup set is now the default of its instance
  -   eventMessageId=0x4A00003F commentMessageId=0x530003D7 argumentType=14 sequence=2
  -   eventMessageId=0x4A00003F commentMessageId=0x530003D7 argumentType=5 sequence=2
)");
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
        const char* outcome;
    };
    const std::vector<std::string> kept = {"APP_BackupSetName", "EvAlertComments", "EvAlerts", "EvGuiAuditParams",
                                           "EvGuiAudits"};
    const std::vector<std::string> keptAudit = {"550000CA", "550000CE", "550000D0", "530001DD"};
    std::vector<Case> cases;
    for (FaultAt at : {FaultAt::First, FaultAt::Middle, FaultAt::Last})
        cases.push_back({WriteFault::at(at, "APP_BackupSetProp", kEndItemWrites),
                         kept,
                         {"  530001DD [0]"},
                         keptAudit,
                         R"(answer: legacy, result 1
status code 0 request 0x29: The backup set properties could not be set.
rows:
- APP_BackupSetName id=31 name=weekly refTime=0 modified=1700000000 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_BackupSetName id=32 name=daily refTime=0 modified=1700000000 status=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=31 name=weekly refTime=0 modified=<time> status=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=32 name=daily refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
records:
audit operation=0x54000114 userId=1 text=0x54000114
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x530001DD text=The backup set is now the default of its instance
alert alertId=3020 condition=7 whomId=1 comments=The backup set is now the default of its instance
  eventMessageId=0x4A00003F commentMessageId=0x530001DD argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001DD argumentType=5 sequence=1
log:
error EvAppMgr::onMsgSetBackupsetProperties: Error [19] returned from update of the backup set [31].
error EvAlertEx: Alert [3020] condition [7] client [0] agent [0] user [1] [The backup set is now the default of its instance]
)"});
    cases.push_back({WriteFault::heldLock(), {}, {}, {}, R"(answer: legacy, result 1
status code 0 request 0x29: The backup set properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetBackupsetProperties: Failed to start transaction [5]: database is locked
)"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault.name);
        sql("UPDATE APP_BackupSetName SET status = 8 WHERE id = 32");
        sql("UPDATE APP_BackupSetName SET status = 0 WHERE id = 31");
        settleTimes();
        const auto [answer, changes] = changesUnderFault(c.fault, dbPath(), [&] { return send(request); });
        ASSERT_TRUE(answer.reply.hasStatus());
        EXPECT_EQ(answer.reply.status(), 0u);
        EXPECT_EQ(answer.reply.statusText(), failed);
        EXPECT_EQ(changes.tables(), c.changed) << changes.describe();
        EXPECT_EQ(outcome(answer, changes), c.outcome);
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
    EXPECT_EQ(outcome(answer, changes), R"(answer: legacy, result 1
status code 0 request 0x29: The backup set properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetBackupsetProperties: Failed to commit the backup set's changes [19]: constraint failed
)");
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

// An item whose write goes to the database at once fails the request when
// that write fails, each on the backup set of its kind: the NAS turbo flag,
// the SharePoint database flag, the PostgreSQL discovery, a subclient
// policy, a discovery-content bit, the index cycle of an on-demand set's
// default subclient and the reference times a decompression removes.
TEST_F(BackupSetPropertyRequestTest, AnItemsOwnWriteThatFailsFailsTheRequest) {
    const auto identity = [](uint32_t client, uint32_t appType, uint32_t instance, uint32_t backupSet) {
        const uint32_t ids[5] = {2, client, appType, instance, backupSet};
        RequestItems items;
        items.u32(itemId(Item::PropertyRequest), PropertyChange::BackupSetProperties)
            .add(itemId(Item::BackupSetIdentity), ids, sizeof ids);
        return items;
    };
    sql("INSERT INTO APP_jOVType (type, name) VALUES (13, 'NAS'), (78, 'SharePoint Server'), (125, 'PostgreSQL'), "
        "(8, 'Exchange Mailbox'), (12, 'NetWare File System')");
    seedAgent(5, 13);
    seedBackupSet(38, "filer");
    seedSubclient(5, 13, KZ_DEFAULT_INSTANCE_ID, 38, "default");
    seedClient(7, "portal").release(14);
    seedAgent(7, 78);
    seedInstance(46, "farm");
    seedBackupSet(39, "sites");
    seedSubclient(7, 78, 46, 39, "default");
    seedAgent(5, 125);
    seedInstance(47, "pg-main");
    seedBackupSet(40, "dumps");
    seedSubclient(5, 125, 47, 40, "default");
    seedAgent(5, 8);
    seedBackupSet(35, "mailboxes");
    seedSubclient(5, 8, KZ_DEFAULT_INSTANCE_ID, 35, "default");
    seedAgent(5, 12);
    seedBackupSet(34, "volumes");
    seedSubclient(5, 12, KZ_DEFAULT_INSTANCE_ID, 34, "sys");
    sql("INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, modified) SELECT id, "
        "'BackupTime:1', 7, '1700000000', 0 FROM APP_Application WHERE backupSet = 34");
    seedSubclient(5, 33, KZ_DEFAULT_INSTANCE_ID, kWeekly, "default").status(8);
    const char* const failed = R"(answer: legacy, result 1
status code 0 request 0x29: The backup set properties could not be set.
rows: none
records: none
)";
    struct Case {
        const char* name;
        RequestItems items;
        const char* table;
        const char* outcome;
        const char* logged;  // the error lines
    };
    const Case cases[] = {
        {"the NAS turbo flag", identity(5, 13, 0, 38).u32(itemId(Item::NasTurboBackupSet), 1), "APP_BackupSetProp",
         failed, R"(error EvAppMgr::onMsgSetBackupsetProperties: Error [19] returned from setNasTurboBackupset.
)"},
        {"the SharePoint database flag", identity(7, 78, 46, 39).u32(itemId(Item::SharePointDatabaseV2), 1),
         "APP_BackupSetProp", failed,
         R"(error EvAppMgr::onMsgSetBackupsetProperties: Error [19] returned from setSPDBBackupsetV2
)"},
        {"the PostgreSQL discovery", identity(5, 125, 47, 40).u32(itemId(Item::DbAutoDiscovery), 1),
         "APP_BackupSetProp", failed,
         R"(error EvAppMgr::onMsgSetBackupsetProperties: Error [19] returned from setDbAutoDiscovery.
)"},
        {"a discovery-content bit", identity(5, 8, 0, 35).u32(itemId(Item::DiscoveryFlags), 0x200000),
         "APP_BackupSetProp", failed,
         R"(error EvAppMgr::onMsgSetBackupsetProperties: Error [19] returned from setStorageGrpForDiscContent.
)"},
        {"the subclient policy", identity(5, 33, 0, kWeekly).u32(itemId(Item::SubclientPolicy), 50), "", failed,
         R"(error EvAppMgr::onMsgSetBackupsetProperties: Failed to setSubclientPolicyId, error [19]
)"},
        {"the default subclient's index cycle", identity(5, 33, 0, kWeekly).u32(itemId(Item::BackupSetFlags), 0x04),
         "APP_SubClientProp", failed,
         R"(error EvAppMgr::onMsgSetBackupsetProperties: Error [19] returned from update of subclient [12].
)"},
        {"the reference times decompression removes", identity(5, 12, 0, 34).u32(itemId(Item::DecompressData), 1),
         "APP_SubClientProp", failed,
         R"(error EvAppMgr::onMsgSetBackupsetProperties: Failed to remove full backup reference time for ApplicationId, error [19]
)"},
    };
    SealedConsole console;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RowSnapshot before = RowSnapshot::take();
        const WriteFault fault =
            *c.table ? WriteFault::at(FaultAt::First, c.table, 1) : WriteFault::at(FaultAt::First, 1);
        const EvLogCapture capture;
        const LegacyAnswer answer = underFault(
            fault, dbPath(), [&] { return console.send("onMsgGUIDataClient", c.items, kAdmin, kOpenSession); });
        EXPECT_EQ(
            outcomeWithoutLogText(legacyAnswerText(answer.result, answer.reply), before.changesTo(RowSnapshot::take())),
            c.outcome);
        EXPECT_EQ(errorLines(capture), c.logged);
        forgetAuditsAndAlerts();
    }
}

// Items by the kind of backup set they name: a Unix file system keeps both
// its preserved and its reset access times under bit 0x02, each commented;
// a NetWare backup set, which has no file-system class, skips the
// file-system flags; an agent type without fan-in backup sets and an empty
// name change nothing; an agent that lists its backup sets by instance moves
// the default among that instance's sets.
TEST_F(BackupSetPropertyRequestTest, ItemsByTheKindOfBackupSet) {
    sql("INSERT INTO APP_jOVType (type, name) VALUES (17, 'Unix File System'), (12, 'NetWare File System'), "
        "(35, 'Exchange Public Folder')");
    seedAgent(5, 17);
    seedBackupSet(41, "unix");
    seedSubclient(5, 17, KZ_DEFAULT_INSTANCE_ID, 41, "default");
    seedAgent(5, 12);
    seedBackupSet(42, "volumes");
    seedSubclient(5, 12, KZ_DEFAULT_INSTANCE_ID, 42, "default");
    seedAgent(5, 35);
    seedInstance(43, "folders");
    seedBackupSet(44, "folders-a");
    seedBackupSet(45, "folders-b").status(8);
    seedSubclient(5, 35, 43, 44, "default");
    seedSubclient(5, 35, 43, 45, "default");
    const auto identity = [](uint32_t appType, uint32_t instance, uint32_t backupSet) {
        const uint32_t ids[5] = {2, kClient, appType, instance, backupSet};
        RequestItems items;
        items.u32(itemId(Item::PropertyRequest), PropertyChange::BackupSetProperties)
            .add(itemId(Item::BackupSetIdentity), ids, sizeof ids);
        return items;
    };
    struct Case {
        const char* name;
        RequestItems items;
        const char* outcome;
    };
    const Case cases[] = {
        {"access times preserved on a Unix file system, with the journal's reset",
         identity(17, 0, 41).u32(itemId(Item::BackupSetFlags), 0x02).u32(itemId(Item::End), 0),
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_BackupSetName id=41 name=unix refTime=0 modified=1700000000 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=41 name=unix refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=2 componentNameId=41 attrName=PreserveFileAccessTimes attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=3 componentNameId=41 attrName=ResetFileAccessTimes attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000114 userId=1 text=0x54000114
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Unix File System)
  messageId=0x550000D0 text=0x550000D0 (unix)
  messageId=0x530001CD text=0x530001CD
  messageId=0x530001CD text=0x530001CD
alert alertId=3020 condition=7 whomId=1 comments=0x530001CD (0)\n0x530001CD (0)
  eventMessageId=0x4A00003F commentMessageId=0x530001CD argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001CD argumentType=5 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001CD argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530001CD argumentType=5 sequence=2
log:
error EvAlertEx: Alert [3020] condition [7] client [0] agent [0] user [1] [0x530001CD (0); 0x530001CD (0)]
)"},
        {"and cleared again", identity(17, 0, 41).u32(itemId(Item::BackupSetFlags), 0).u32(itemId(Item::End), 0),
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_BackupSetName id=41 name=unix refTime=0 modified=1700000000 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=41 name=unix refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_BackupSetProp id=2 componentNameId=41 attrName=PreserveFileAccessTimes attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
- APP_BackupSetProp id=3 componentNameId=41 attrName=ResetFileAccessTimes attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=2 componentNameId=41 attrName=PreserveFileAccessTimes attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=3 componentNameId=41 attrName=ResetFileAccessTimes attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=4 componentNameId=41 attrName=PreserveFileAccessTimes attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=5 componentNameId=41 attrName=ResetFileAccessTimes attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000114 userId=1 text=0x54000114
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Unix File System)
  messageId=0x550000D0 text=0x550000D0 (unix)
  messageId=0x530001CE text=0x530001CE
  messageId=0x530001CE text=0x530001CE
alert alertId=3020 condition=7 whomId=1 comments=0x530001CE (0)\n0x530001CE (0)
  eventMessageId=0x4A00003F commentMessageId=0x530001CE argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001CE argumentType=5 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001CE argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530001CE argumentType=5 sequence=2
log:
error EvAlertEx: Alert [3020] condition [7] client [0] agent [0] user [1] [0x530001CE (0); 0x530001CE (0)]
)"},
        {"a flag on a backup set without a file-system class",
         identity(12, 0, 42).u32(itemId(Item::BackupSetFlags), 0x40).u32(itemId(Item::End), 0),
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_BackupSetName id=42 name=volumes refTime=0 modified=1700000000 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=42 name=volumes refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
records: none
log:
error EvAppMgr::onMsgSetBackupsetProperties: Flag [0x40] skipped: the backup set of agent type [12] is no file-system set
error EvAppMgr::onMsgSetBackupsetProperties: Flag [0x400] skipped: the backup set of agent type [12] is no file-system set
)"},
        {"fan-in on an agent type without it", identity(17, 0, 41).u32(itemId(Item::FanInBackupSet), 1),
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows: none
records: none
)"},
        {"an empty name", renamed(forBackupSet(kWeekly), ""), R"(answer: legacy, result 0
status code 1 request 0x29: 
rows: none
records: none
log:
error EvAppMgr::onMsgSetBackupsetProperties: Empty backupset name passed for backupSet=31
)"},
        {"the default among the instance's backup sets",
         identity(35, 43, 44).u32(itemId(Item::MakeDefaultBackupSet), 1), R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_BackupSetName id=44 name=folders-a refTime=0 modified=1700000000 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_BackupSetName id=45 name=folders-b refTime=0 modified=1700000000 status=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=44 name=folders-a refTime=0 modified=<time> status=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=45 name=folders-b refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
records:
audit operation=0x54000114 userId=1 text=0x54000114
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Exchange Public Folder)
  messageId=0x550000CF text=0x550000CF (folders)
  messageId=0x550000D0 text=0x550000D0 (folders-a)
  messageId=0x530001DD text=The backup set is now the default of its instance
alert alertId=3020 condition=7 whomId=1 comments=The backup set is now the default of its instance
  eventMessageId=0x4A00003F commentMessageId=0x530001DD argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001DD argumentType=5 sequence=1
log:
error EvAppMgr::onMsgSetBackupsetProperties: getting backup set list for apptype 35 instance 43.
error EvAlertEx: Alert [3020] condition [7] client [0] agent [0] user [1] [The backup set is now the default of its instance]
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settleTimes();
        const RowSnapshot before = RowSnapshot::take();
        EXPECT_EQ(outcome(send(c.items), before), c.outcome);
        forgetAuditsAndAlerts();
    }
}

// The flags of a file-system backup set, the default and fan-in flags, the
// single-instance flag and the end item in one request, with each of its
// writes failing in turn: a failed write fails the request with what came
// before it kept and recorded, and nothing after it.
TEST_F(BackupSetPropertyRequestTest, FileSystemItemsWithEachWriteFailing) {
    const RequestItems items =
        forBackupSet(kWeekly)
            .u32(itemId(Item::BackupSetFlags), 0x40 | 0x01 | 0x02 | 0x04 | 0x400 | 0x2000 | 0x800)
            .u32(itemId(Item::MakeDefaultBackupSet), 1)
            .u32(itemId(Item::FanInBackupSet), 1)
            .u32(itemId(Item::SingleInstanceSilo), 1)
            .text(itemId(Item::Description), "kept")
            .u32(itemId(Item::End), 0);
    settleTimes();
    WritesFailingSweep sweep;
    EXPECT_EQ(sweep.everyWrite(
                  [&] {
                      const EvLogCapture capture;
                      const LegacyAnswer answer = send(items);
                      return legacyAnswerText(answer.result, answer.reply) + "logged:\n" + errorLines(capture);
                  },
                  {1, 5, 7, 8}),
              R"(whole, 18 writes:
answer: legacy, result 0
status code 1 request 0x29: 
logged:
error EvAlertEx: Alert [3020] condition [7] client [0] agent [0] user [1] [The backup set is now the default of its instance; 0x530001CB (0); 0x530001CF (0); 0x530001CD (0); 0x5300033F (0); Wildcard content enabled for backup set [weekly]; 0x530003D7 (0); 0x55000201 (, kept)]
rows:
- APP_BackupSetName id=31 name=weekly refTime=0 modified=1700000000 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_BackupSetName id=32 name=daily refTime=0 modified=1700000000 status=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=31 name=weekly refTime=0 modified=<time> status=72 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=32 name=daily refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=10 componentNameId=31 attrName=UserDescription attrType=1 attrVal=kept created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=11 componentNameId=31 attrName=WildCardContentBackupset attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=2 componentNameId=32 attrName=FanInBackupSet attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=3 componentNameId=31 attrName=DedupBackupset attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=4 componentNameId=31 attrName=FanInBackupSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=5 componentNameId=31 attrName=MyBackupset attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=6 componentNameId=31 attrName=NetAppImageBackupset attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=7 componentNameId=31 attrName=ResetFileAccessTimes attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=8 componentNameId=31 attrName=SingleInstanceSilo attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=9 componentNameId=31 attrName=UseChangeJournal attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000114 userId=1 text=0x54000114
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x530001DD text=The backup set is now the default of its instance
  messageId=0x530001CB text=0x530001CB
  messageId=0x530001CF text=0x530001CF
  messageId=0x530001CD text=0x530001CD
  messageId=0x5300033F text=0x5300033F
  messageId=0x5300035A text=Wildcard content enabled for backup set [weekly]
  messageId=0x530003D7 text=0x530003D7
  messageId=0x55000201 text=0x55000201 (, kept)
alert alertId=3020 condition=7 whomId=1 comments=The backup set is now the default of its instance\n0x530001CB (0)\n0x530001CF (0)\n0x530001CD (0)\n0x5300033F (0)\nWildcard content enabled for backup set [weekly]\n0x530003D7 (0)\n0x55000201 (, kept)
  eventMessageId=0x4A00003F commentMessageId=0x530001DD argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001DD argumentType=5 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001CB argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530001CB argumentType=5 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530001CF argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530001CF argumentType=5 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530001CD argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x530001CD argumentType=5 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x5300033F argumentType=14 sequence=5
  eventMessageId=0x4A00003F commentMessageId=0x5300033F argumentType=5 sequence=5
  eventMessageId=0x4A00003F commentMessageId=0x5300035A argumentType=14 sequence=6
  eventMessageId=0x4A00003F commentMessageId=0x5300035A argumentType=11 sequence=6 text=weekly
  eventMessageId=0x4A00003F commentMessageId=0x530003D7 argumentType=14 sequence=7
  eventMessageId=0x4A00003F commentMessageId=0x530003D7 argumentType=5 sequence=7
  eventMessageId=0x4A00003F commentMessageId=0x55000201 argumentType=14 sequence=8
  eventMessageId=0x4A00003F commentMessageId=0x55000201 argumentType=11 sequence=8
  eventMessageId=0x4A00003F commentMessageId=0x55000201 argumentType=11 sequence=8 text=kept
write 1:
answer: legacy, result 1
status code 0 request 0x29: The backup set properties could not be set.
logged:
error EvAppMgr::onMsgSetBackupsetProperties: Error on clearDefaultBackupSet
rows: none
records: none
write 5:
answer: legacy, result 1
status code 0 request 0x29: The backup set properties could not be set.
logged:
error EvAppMgr::onMsgSetBackupsetProperties: Error on clearFanInBackupSet
error EvAlertEx: Alert [3020] condition [7] client [0] agent [0] user [1] [The backup set is now the default of its instance]
rows:
- APP_BackupSetName id=31 name=weekly refTime=0 modified=1700000000 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_BackupSetName id=32 name=daily refTime=0 modified=1700000000 status=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=31 name=weekly refTime=0 modified=<time> status=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=32 name=daily refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
records:
audit operation=0x54000114 userId=1 text=0x54000114
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x530001DD text=The backup set is now the default of its instance
alert alertId=3020 condition=7 whomId=1 comments=The backup set is now the default of its instance
  eventMessageId=0x4A00003F commentMessageId=0x530001DD argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001DD argumentType=5 sequence=1
write 7:
answer: legacy, result 1
status code 0 request 0x29: The backup set properties could not be set.
logged:
error EvAppMgr::onMsgSetBackupsetProperties: Error [19] returned from update of the backup set [31].
error EvAlertEx: Alert [3020] condition [7] client [0] agent [0] user [1] [The backup set is now the default of its instance]
rows:
- APP_BackupSetName id=31 name=weekly refTime=0 modified=1700000000 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_BackupSetName id=32 name=daily refTime=0 modified=1700000000 status=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=31 name=weekly refTime=0 modified=<time> status=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=32 name=daily refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=2 componentNameId=32 attrName=FanInBackupSet attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000114 userId=1 text=0x54000114
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x530001DD text=The backup set is now the default of its instance
alert alertId=3020 condition=7 whomId=1 comments=The backup set is now the default of its instance
  eventMessageId=0x4A00003F commentMessageId=0x530001DD argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001DD argumentType=5 sequence=1
write 8: as write 7
)");
}

}  // namespace backup_set_property_request_test
