#include "catalogue/items/AgentPages.h"
#include "catalogue/items/SubclientArchiving.h"
#include "catalogue/items/SubclientEdit.h"
#include "catalogue/items/SubclientLookup.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/net/CBaseSecureSocket.h"
#include "platform/net/MessageInfo.h"
#include "tests/subclient/ReadsDeniedInTurn.h"
#include "tests/support/SealedConsole.h"
#include "tests/support/Seeds.h"
#include "tests/support/SubclientEditFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace archiving_request_test {

class ArchivingRequestTest : public SubclientEditFixture {
protected:
    LegacyAnswer sendSealed(const RequestItems& items) {
        return callConsoleItems("onMsgGUIDataClient", items, kAdmin, kOpenSession, &m_console);
    }
    std::string sealed(const std::string& clear) { return sealedOn(m_console, clear); }
    // A command item: four bytes the editor does not read, then the command.
    static void command(RequestItems& items, ItemId item, const std::string& text) {
        const std::string value = std::string(4, '\0') + text;
        items.add(itemId(item), value.c_str(), static_cast<uint32_t>(value.size() + 1));
    }
    // The alert comments of one message id.
    static long long comments(uint32_t messageId) {
        return number(
            "SELECT COUNT(DISTINCT alertKey || ':' || sequence) FROM EvAlertComments WHERE "
            "commentMessageId = ?1",
            {messageId});
    }
    static long long auditParams(uint32_t messageId) {
        return number("SELECT COUNT(*) FROM EvGuiAuditParams WHERE messageId = ?1", {messageId});
    }
    RequestItems thresholdsAndCommand() const {
        RequestItems items = docsItems();
        items.u32(itemId(Item::LowDiskSpaceWatermark), 40).u32(itemId(Item::HighDiskSpaceWatermark), 85);
        command(items, Item::SetPreBackupCommand, "/opt/pre.sh --quiet");
        items.u32(itemId(Item::SubclientCommit), 0);
        return items;
    }

    CBaseSecureSocket m_console;
};

TEST_F(ArchivingRequestTest, ThresholdsAndACommandAreStoredOnceAndRecordedOnce) {
    ASSERT_TRUE(edited(send(thresholdsAndCommand())));
    SubclientConf stored(docs);
    int low = 0, high = 0;
    EXPECT_EQ(stored.getLowPercentFreeDiskSpace(low), 0);
    EXPECT_EQ(stored.getPercentFreeDiskSpace(high), 0);
    EXPECT_EQ(low, 40);
    EXPECT_EQ(high, 85);
    ApplicationId app(2, docs);
    std::string pre;
    EXPECT_EQ(app.getPreCommand(KZ_PRECOMMAND_BACKUP, pre), 0);
    EXPECT_EQ(pre, "/opt/pre.sh --quiet");
    for (uint32_t id : {0x530002C2u, 0x530002C3u, 0x5300025Du}) {
        EXPECT_EQ(comments(id), 1) << std::hex << id;
        EXPECT_EQ(auditParams(id), 1) << std::hex << id;
    }
    const long long rows = number("SELECT COUNT(*) FROM APP_SubClientProp");
    ASSERT_TRUE(edited(send(thresholdsAndCommand())));
    for (uint32_t id : {0x530002C2u, 0x530002C3u, 0x5300025Du}) EXPECT_EQ(comments(id), 1) << "nothing new";
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_SubClientProp"), rows) << "nothing written again";
}

TEST_F(ArchivingRequestTest, ACommandNeedsTheSubclientItemAndRoomForItsEnd) {
    RequestItems early = agentItems(3, kFileSystem, KZ_DEFAULT_INSTANCE_ID);
    early.u32(itemId(Item::SubclientBackupSet), kWeekly).u32(itemId(Item::BackupSetModifiedTime), kWeeklyTime);
    command(early, Item::SetPostScanCommand, "/opt/post.sh");
    early.u32(itemId(Item::SubclientId), docs).u32(itemId(Item::SubclientCommit), 0);
    {
        const auto [answer, outcome] = whole([&] { return send(early); });
        EXPECT_TRUE(edited(answer));
        EXPECT_EQ(outcome, R"(answer: legacy, result 0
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
error EvSubClient::onMsgGUIDataSubClient: No sub-client specified (SUB_CLIENT_POSTIFIND_SET_ITEM).
)");
    }
    EXPECT_EQ(property(docs, "PostCommand:1"), "") << "dropped before item 4009";

    RequestItems tooLong = docsItems();
    const std::string full(EvSubClient::kTextSize, 'x');
    tooLong.add(itemId(Item::SetPreScanCommand), full.data(), static_cast<uint32_t>(full.size()));
    tooLong.u32(itemId(Item::SubclientCommit), 0);
    {
        const auto [answer, outcome] = whole([&] { return send(tooLong); });
        EXPECT_TRUE(edited(answer));
        EXPECT_EQ(outcome, R"(answer: legacy, result 0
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
error EvSubClient::onMsgGUIDataSubClient: Command of 4104 bytes does not fit its buffer (SUB_CLIENT_PREIFIND_SET_ITEM); the item is ignored.
)");
    }
    EXPECT_EQ(property(docs, "PreCommand:1"), "") << "no room for its NUL";
}

TEST_F(ArchivingRequestTest, TheRunAsAccountArrivesSealedAndIsNeverRecordedInClear) {
    auto accountItems = [&](const std::string& user, const std::string& password, uint32_t useUser = 1) {
        RequestItems items = docsItems();
        const std::string name = std::string(reinterpret_cast<const char*>(&useUser), 4) + user;
        const std::string sealedName = sealed(name), sealedPassword = sealed(password);
        items.add(itemId(Item::PrePostUser), sealedName.data(), static_cast<uint32_t>(sealedName.size()));
        items.add(itemId(Item::PrePostUserPassword), sealedPassword.data(),
                  static_cast<uint32_t>(sealedPassword.size()));
        items.u32(itemId(Item::SubclientCommit), 0);
        return items;
    };
    ASSERT_TRUE(edited(sendSealed(accountItems("svc-backup", "Pa55word!"))));
    EXPECT_EQ(property(docs, "PrePostUserName"), "svc-backup");
    EXPECT_EQ(property(docs, "UsePrePostUser"), "1");
    const std::string storedPassword = property(docs, "PrePostUserPassword");
    EXPECT_FALSE(storedPassword.empty());
    EXPECT_EQ(storedPassword.find("Pa55word!"), std::string::npos);
    EXPECT_EQ(comments(0x530002BB), 1);
    EXPECT_EQ(comments(0x530002BE), 1);
    EXPECT_EQ(comments(0x530002C0), 1);
    EXPECT_EQ(number("SELECT COUNT(*) FROM EvAlertComments WHERE text LIKE '%Pa55word%'"), 0);
    EXPECT_EQ(number("SELECT COUNT(*) FROM EvGuiAuditParams WHERE text LIKE '%Pa55word%' OR text1 LIKE "
                     "'%Pa55word%' OR text2 LIKE '%Pa55word%'"),
              0);
    ASSERT_TRUE(edited(sendSealed(accountItems("svc-backup", "Pa55word!"))));
    EXPECT_EQ(comments(0x530002C0), 1) << "the same password changes nothing";
    EXPECT_EQ(comments(0x530002BB), 1);

    // Refused writes are logged, the edit goes on and no change is recorded.
    sql("CREATE TRIGGER refuse_account BEFORE UPDATE ON APP_SubClientProp WHEN NEW.attrName IN "
        "('PrePostUserName', 'UsePrePostUser', 'PrePostUserPassword') BEGIN SELECT RAISE(ABORT, 'refused'); END");
    sql("CREATE TRIGGER refuse_new_account BEFORE INSERT ON APP_SubClientProp WHEN NEW.attrName IN "
        "('PrePostUserName', 'UsePrePostUser', 'PrePostUserPassword') BEGIN SELECT RAISE(ABORT, 'refused'); END");
    ASSERT_TRUE(edited(sendSealed(accountItems("svc-other", "0ther!", 0))));
    EXPECT_EQ(property(docs, "PrePostUserName"), "svc-backup");
    EXPECT_EQ(property(docs, "UsePrePostUser"), "1");
    EXPECT_EQ(property(docs, "PrePostUserPassword"), storedPassword);
    EXPECT_EQ(comments(0x530002BB), 1);
    EXPECT_EQ(comments(0x530002BF), 0);
    EXPECT_EQ(comments(0x530002C0), 1);
}

// Item 9544 reaches the backup set through the storage-policy item, with the
// defaults of a turbo file-system subclient.
TEST_F(ArchivingRequestTest, TheStoragePolicyItemAppliesTheNasTurboValue) {
    RequestItems items = docsItems();
    items.u32(itemId(Item::MaxStreams), 2)
        .u32(itemId(Item::NasTurboBackupSet), 1)
        .u32(itemId(Item::SubclientDataPolicy), 1)
        .u32(itemId(Item::Db2ArchiveGroup), 1)
        .u32(itemId(Item::SubclientCommit), 0);
    {
        const auto [answer, outcome] = whole([&] { return send(items); });
        ASSERT_TRUE(edited(answer));
        EXPECT_EQ(outcome, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x05\x00\x00\x00docs\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: <time>
  2052 End: \x05\x00\x00\x00 (5)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_BackupSetName id=31 name=weekly refTime=0 modified=1700000000 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=31 name=weekly refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=2 componentNameId=31 attrName=ArchvingEnabledBackupset attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=3 componentNameId=31 attrName=NasTurboBackupset attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=5 attrName=Number Of Streams attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=5 attrName=Enable Archiving attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=5 attrName=LowPercentFreeDiskSpace attrType=7 attrVal=100 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=5 attrName=PercentFreeDiskSpace attrType=7 attrVal=100 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=5 attrName=Use Storage Policy Retention attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=5 attrName=UseArchiveBit attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=5 attrName=KeepItemPastExpiryTime attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=5 attrName=ItemPastExpiryDays attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x53000258 text=0x53000258 (1, 2)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x53000258 (1, 2)
  eventMessageId=0x4A00003F commentMessageId=0x53000258 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000258 argumentType=8 sequence=1 text=1
  eventMessageId=0x4A00003F commentMessageId=0x53000258 argumentType=8 sequence=1 text=2
log:
error EvSubClient::onMsgGUIDataSubClient: Not able to figure out whether client is Laptop client or not. Moving on with processing...
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x53000258 (1, 2)]
)");
    }
    EXPECT_EQ(column("SELECT attrVal FROM APP_BackupSetProp WHERE componentNameId = 31 AND attrName = "
                     "'NasTurboBackupset' AND modified = 0"),
              (std::vector<std::string>{"1"}));
    EXPECT_EQ(property(docs, "UseArchiveBit"), "1");
    EXPECT_EQ(property(docs, "KeepItemPastExpiryTime"), "1") << "client 5 is at release 16";
    EXPECT_EQ(property(docs, "ItemPastExpiryDays"), "0");
}

// The mining backup set gathers copies of the client's subclients of the
// source family, each linked to its source.
TEST_F(ArchivingRequestTest, MiningSubclientsCopyTheSourceFamily) {
    for (uint32_t type : {11u, 29u, 34u, 42u, 43u, 58u, 1u})
        sql("INSERT OR IGNORE INTO APP_jOVType (type, name) VALUES (?1, ?2)", {type, "type " + std::to_string(type)});
    for (uint32_t type : {11u, 29u, 34u, 42u, 43u})
        seedSubclient(5, type, KZ_DEFAULT_INSTANCE_ID, 31, "t" + std::to_string(type)).dataPolicy(1).logPolicy(1);
    seedSubclient(5, 11, KZ_DEFAULT_INSTANCE_ID, 31, "gone").status(4);
    auto mine = [&](uint32_t type, const char* backupSet) {
        EvSubClient sc;
        sc.m_cellId = 2;
        sc.m_clientId = kClient;
        sc.m_appType = type;
        sc.m_instanceId = KZ_DEFAULT_INSTANCE_ID;
        sc.m_gotCell = sc.m_gotClient = sc.m_gotAppType = sc.m_gotInstance = sc.m_gotBackupSetName = true;
        std::strcpy(sc.m_backupSetName.data(), backupSet);
        Envelope env;
        env->userId = kAdmin;
        env->browserSessionId = kOpenSession;
        return sc.EvMiningSubClientCreate(&env.info());
    };
    auto copiedTypes = [](const char* backupSet) {
        return column(
            "SELECT group_concat(s.appTypeId) FROM (SELECT src.appTypeId FROM APP_Application m JOIN "
            "APP_BackupSetName b ON b.id = m.backupSet JOIN APP_SubClientProp p ON p.componentNameId = m.id AND "
            "p.attrName = 'Minable Subclient Id' JOIN APP_Application src ON src.id = CAST(p.attrVal AS INTEGER) "
            "WHERE b.name = '" +
            std::string(backupSet) + "' AND m.subclientStatus = 524288 ORDER BY src.appTypeId) s");
    };
    ASSERT_TRUE(mine(58, "mining"));
    EXPECT_EQ(copiedTypes("mining"), (std::vector<std::string>{"11,33,34,42,43"})) << "no 29, nothing deleted";
    // Earlier mining copies pass the status filter too.
    const long long live =
        number("SELECT COUNT(*) FROM APP_Application WHERE clientId = 5 AND (subclientStatus & 2038) = 0");
    ASSERT_TRUE(mine(1, "everything"));
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_Application m JOIN APP_BackupSetName b ON b.id = m.backupSet WHERE "
                     "b.name = 'everything'"),
              live)
        << "a type without a family copies every live subclient";
    ASSERT_TRUE(mine(58, "mining"));
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_BackupSetName WHERE name = 'mining'"), 1) << "found again by name";
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_Application m JOIN APP_BackupSetName b ON b.id = m.backupSet WHERE "
                     "b.name = 'mining'"),
              10)
        << "a second run adds a second set of copies";
}

// A source named by item 9318 on another client is copied only for a caller
// who may manage it there.
TEST_F(ArchivingRequestTest, ANamedMiningSourceOfAnotherClientNeedsTheCallersRight) {
    sql("INSERT OR IGNORE INTO APP_jOVType (type, name) VALUES (58, 'migrator')");
    const auto beta = static_cast<uint32_t>(number("SELECT id FROM APP_Application WHERE clientId = 6"));
    auto mine = [&](uint32_t user, uint32_t source, const char* backupSet) {
        EvSubClient sc;
        sc.m_cellId = 2;
        sc.m_clientId = kClient;
        sc.m_appType = 58;
        sc.m_instanceId = KZ_DEFAULT_INSTANCE_ID;
        sc.m_gotCell = sc.m_gotClient = sc.m_gotAppType = sc.m_gotInstance = sc.m_gotBackupSetName = true;
        sc.m_miningSourceAppId = source;
        std::strcpy(sc.m_backupSetName.data(), backupSet);
        Envelope env;
        env->userId = user;
        env->browserSessionId = kOpenSession;
        return sc.EvMiningSubClientCreate(&env.info());
    };
    constexpr uint32_t kClientFiveUser = 10;
    EXPECT_TRUE(mine(kClientFiveUser, docs, "own")) << "the request's own client";
    EXPECT_FALSE(mine(kClientFiveUser, beta, "foreign")) << "no right on client 6";
    EXPECT_TRUE(mine(kAdmin, beta, "foreign"));
}

}  // namespace archiving_request_test
