// The Informix and PostgreSQL instance pages and the long text items.

#include "catalogue/ReplyCode.h"
#include "entity/browse/EntityBrowseHandlers.h"
#include "framework/LegacyFrame.h"
#include "tests/entity/browse/PageOutcome.h"
#include "tests/support/Envelope.h"
#include "tests/support/InstancePageFixture.h"
#include "tests/support/WholeApp.h"

#include <cstring>
#include <map>

namespace informix_postgre_sql_instance_pages_test {

using Ids = std::vector<uint32_t>;

class InformixPostgreSqlInstancePages : public InstancePageFixture {};

TEST_F(InformixPostgreSqlInstancePages, InformixItemsPoliciesAndOptionWord) {
    databaseInstance(3, 180, {{"Informix Version", "14.10"}, {"Informix User Id", "informix"}, {"Cmd Policy", "3"}});
    databaseInstance(3, 190, {{"Informix User Id", "ifx"}, {"Domain Name", "CORP"}});
    const Ids items{2407, 12007, 12005, 12008, 12000, 12002, 12003, 12004, 12006,
                    2231, 9061,  15947, 4102,  4165,  15971, 2015,  12106};
    Reply reply = instancePage(3, 180);
    EXPECT_EQ(ids(reply), items);
    EXPECT_EQ(lastResult, 1);
    EXPECT_EQ(reply.item(12007).data, "14.10");
    EXPECT_EQ(opened(reply.item(12000)), "informix") << "no domain: the user alone";
    EXPECT_EQ(reply.item(12002).u32(), 3u);
    EXPECT_EQ(reply.item(2231).data, record(7, "Gold"));
    EXPECT_EQ(reply.item(2015).data, record(9, "IndexArchiveGroup9"));
    EXPECT_EQ(reply.item(12106).data, std::string(8, '\0'));
    EXPECT_EQ(opened(instancePage(3, 190).item(12000)), "CORP/ifx");

    sql("UPDATE APP_Application SET dataArchGrpID = 1 WHERE id = ?1", {kCommandLineOffset + 180});
    Subclient(kCommandLineOffset + 180)
        .setProperty(ApplProperty("FailOverToSPdataPaths:1", ApplProperty::kText, "1", 0));
    reply = instancePage(3, 180);
    EXPECT_EQ(reply.item(2231).data, record(1, "Not Assigned"));
    EXPECT_EQ(reply.item(2231).data.size(), 16u);
    const uint64_t failOver = 2;
    EXPECT_EQ(reply.item(12106).data, std::string(reinterpret_cast<const char*>(&failOver), 8));

    sql("DELETE FROM APP_Application WHERE id = ?1", {kCommandLineOffset + 180});
    EXPECT_EQ(ids(instancePage(3, 180)), Ids(items.begin(), items.begin() + 9)) << "no command-line subclient";
    EXPECT_EQ(lastResult, 0);
    EXPECT_EQ(ids(instancePage(3, 190, kClosedSession)), Ids(items.begin(), items.begin() + 4));
    EXPECT_EQ(lastResult, 0);
}

TEST_F(InformixPostgreSqlInstancePages, PostgreSqlItemsStandbyAndDefaultSubclient) {
    databaseInstance(125, 200,
                     {{"SA User", "postgres"},
                      {"UNC User", "CORP\\unc"},
                      {"Port", "5432"},
                      {"Standby Backup Enabled", "1"},
                      {"Standby Instance Id", "210"},
                      {"Last Backup Log Number", "0000000100000002"}});
    databaseInstance(125, 220);
    sql("UPDATE APP_Application SET logArchGrpID = 7 WHERE instance = 200 AND subclientName = 'default'");
    sql("INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, created, modified) "
        "SELECT id, 'FSSubclient', 1, '1', 1, 0 FROM APP_Application WHERE instance IN (200, 220) "
        "AND subclientName = 'default'");
    const Ids items{2407,  14302, 14304, 6020,  14307, 14311, 14312, 14313, 14314,
                    14315, 14008, 14316, 14317, 14319, 14324, 14325, 4012,  14321};
    Reply reply = instancePage(125, 200);
    EXPECT_EQ(ids(reply), items);
    EXPECT_EQ(lastResult, 1);
    EXPECT_EQ(opened(reply.item(14302)), "postgres");
    EXPECT_EQ(opened(reply.item(14317)), "CORP\\unc");
    EXPECT_EQ(reply.item(14307).data, "5432");
    EXPECT_EQ(reply.item(14325).data, "0000000100000002");
    EXPECT_EQ(reply.item(4012).data, record(7, "Gold"));
    const std::string standby = reply.item(14324).data;
    EXPECT_NE(standby.find("isStandbyBackupEnabled=\"1\""), std::string::npos) << standby;
    EXPECT_NE(standby.find("instanceId=\"210\""), std::string::npos) << standby;

    Ids withoutUnc = items;
    withoutUnc.erase(withoutUnc.begin() + 12);
    EXPECT_EQ(ids(instancePage(125, 220)), withoutUnc) << "no UNC account: no item";
    // Closed after the accounts: the UNC account is not read without a session check.
    EXPECT_EQ(ids(instancePage(125, 220, kClosedSession)), Ids{2407});

    sql("DELETE FROM APP_SubClientProp WHERE attrName = 'FSSubclient'");
    // Without a file-system backup set the default subclient is none: its
    // policy item goes out unassigned, its streams do not.
    reply = instancePage(125, 220);
    EXPECT_EQ(ids(reply), Ids(withoutUnc.begin(), withoutUnc.end() - 1));
    EXPECT_EQ(reply.item(4012).data, record(0, "Not Assigned"));
    EXPECT_EQ(lastResult, 1);
}

// Both pages with every value stored, read whole with what they log: the
// command-line subclient's own settings of the Informix page, the standby
// options of the PostgreSQL page.
TEST_F(InformixPostgreSqlInstancePages, EveryValueStoredReadsWhole) {
    databaseInstance(3, 180,
                     {{"Informix Version", "14.10"},
                      {"Informix Dir", "/opt/informix"},
                      {"SQL Host File", "/etc/sqlhosts"},
                      {"Informix User Id", "informix"},
                      {"Domain Name", "CORP"},
                      {"Cmd Policy", "3"},
                      {"Log Policy", "4"},
                      {"Informix On Config", "onconfig.prod"},
                      {"Max Bar Streams", "6"}});
    Subclient commandLine(static_cast<unsigned long>(kCommandLineOffset + 180));
    for (const auto& [name, value] : std::vector<std::pair<const char*, const char*>>{
             {"FailOverToSPdataPaths:1", "1"}, {"EncryptionFlag", "2"}, {"SingleInstancingOption", "1"}})
        ASSERT_EQ(commandLine.setProperty(ApplProperty(name, ApplProperty::kText, value, 0)), 0) << name;
    databaseInstance(125, 200,
                     {{"SA User", "postgres"},
                      {"Port", "5432"},
                      {"Standby Backup Enabled", "1"},
                      {"Standby Instance Id", "210"},
                      {"Use Master For Data Backup", "1"},
                      {"Use Master For Log Backup", "1"}});
    const auto outcome = [this](uint32_t type, uint32_t instance) {
        const RowSnapshot before = RowSnapshot::take();
        const Reply reply = instancePage(type, instance);
        return pageOutcomeText(lastResult, reply, m_secure, before);
    };
    EXPECT_EQ(outcome(3, 180), R"(answer: legacy, result 1
items type 1009 request 0x29
  2407 Description: 
  12007 InformixVersion: 14.10
  12005 InformixDir: /opt/informix
  12008 InformixSqlHostFile: /etc/sqlhosts
  12000 InformixUserCredential: sealed(CORP/informix)
  12002 InformixCommandLinePolicy: \x03\x00\x00\x00 (3)
  12003 InformixLogPolicy: \x04\x00\x00\x00 (4)
  12004 InformixOnConfig: onconfig.prod
  12006 InformixMaxBarStreams: \x06\x00\x00\x00 (6)
  2231 StoragePolicy: \x07\x00\x00\x00Gold
  9061 SubclientEncryption: \x02\x00\x00\x00 (2)
  15947 SingleInstancing: \x01\x00\x00\x00 (1)
  4102 CompressionLocation: \x03\x00\x00\x00 (3)
  4165 ArchConfigValue: \x04\x00\x00\x00 (4)
  15971 NetworkThrottle: \x05\x00\x00\x00 (5)
  2015 IndexStoragePolicy: \t\x00\x00\x00IndexArchiveGroup9
  12106 InformixOptionFlags: \x02\x00\x00\x00\x00\x00\x00\x00
end type 1009 request 0x29
rows: none
records: none
)");
    EXPECT_EQ(outcome(125, 200), R"(answer: legacy, result 1
items type 1009 request 0x29
  2407 Description: 
  14302 SybaseIqSaUserCredential: sealed(postgres)
  14304 SybaseIqUnixUserCredential: sealed()
  6020 SqlWindowsAccountCredential: sealed()
  14307 PostgreSqlPort: 5432 (842216501)
  14311 PostgreSqlBinaryDirectory: 
  14312 PostgreSqlDataDirectory: 
  14313 PostgreSqlWalArchiveDirectory: 
  14314 PostgreSqlConfigFile: 
  14315 PostgreSqlSocketFile: 
  14008 SybaseVersion: 
  14316 PostgreSqlArchiveDelete: \x00\x00\x00\x00 (0)
  14319 PostgreSqlStandbyInstance: \x00\x00\x00\x00 (0)
  14324 PostgreSqlStandbyOptions: <?xml version='1.0' encoding='UTF-8'?><App_DBStandbyOptions isStandbyBackupEnabled="1" useMasterForDataBackup="1" useMasterForLogBackup="1"><standbyInstance instanceId="210" /></App_DBStandbyOptions>
  14325 PostgreSqlLastBackupLogNumber: 
  4012 Db2ArchiveGroup: \x00\x00\x00\x00Not Assigned
end type 1009 request 0x29
rows: none
records: none
log:
error lookupPostgreSQLInstanceProperties: Error [524289] returned from getUNCUser.
error lookupPostgreSQLInstanceProperties: No default FS Backup set present for this client: 5
error lookupPostgreSQLInstanceProperties: Error [524289] returned from getIndexArchiveGroup.
)");
}

// A standby flag whose stored text is no flag is logged and goes out off,
// never as the flag read before it; the other options as stored.
TEST_F(InformixPostgreSqlInstancePages, AStandbyFlagThatIsNoFlag) {
    const char* const flags[] = {"Standby Backup Enabled", "Use Master For Data Backup", "Use Master For Log Backup"};
    databaseInstance(125, 200, {{"Standby Instance Id", "210"}});
    const auto outcome = [this] {
        const RowSnapshot before = RowSnapshot::take();
        const Reply reply = instancePage(125, 200);
        return pageOutcomeText(lastResult, reply, m_secure, before);
    };
    const struct {
        const char* unreadable;
        const char* changed;
    } cases[] = {
        {"Standby Backup Enabled",
         R"(-   14324 PostgreSqlStandbyOptions: <?xml version='1.0' encoding='UTF-8'?><App_DBStandbyOptions isStandbyBackupEnabled="0" useMasterForDataBackup="0" useMasterForLogBackup="0"><standbyInstance instanceId="210" /></App_DBStandbyOptions>
+   14324 PostgreSqlStandbyOptions: <?xml version='1.0' encoding='UTF-8'?><App_DBStandbyOptions isStandbyBackupEnabled="0" useMasterForDataBackup="1" useMasterForLogBackup="1"><standbyInstance instanceId="210" /></App_DBStandbyOptions>
+ error lookupPostgreSQLInstanceProperties: Error [524291] returned from isStandbyBackupEnabled.
)"},
        {"Use Master For Data Backup",
         R"(-   14324 PostgreSqlStandbyOptions: <?xml version='1.0' encoding='UTF-8'?><App_DBStandbyOptions isStandbyBackupEnabled="0" useMasterForDataBackup="0" useMasterForLogBackup="0"><standbyInstance instanceId="210" /></App_DBStandbyOptions>
+   14324 PostgreSqlStandbyOptions: <?xml version='1.0' encoding='UTF-8'?><App_DBStandbyOptions isStandbyBackupEnabled="1" useMasterForDataBackup="0" useMasterForLogBackup="1"><standbyInstance instanceId="210" /></App_DBStandbyOptions>
+ error lookupPostgreSQLInstanceProperties: Error [524291] returned from isUseMasterForDataBackup.
)"},
        {"Use Master For Log Backup",
         R"(-   14324 PostgreSqlStandbyOptions: <?xml version='1.0' encoding='UTF-8'?><App_DBStandbyOptions isStandbyBackupEnabled="0" useMasterForDataBackup="0" useMasterForLogBackup="0"><standbyInstance instanceId="210" /></App_DBStandbyOptions>
+   14324 PostgreSqlStandbyOptions: <?xml version='1.0' encoding='UTF-8'?><App_DBStandbyOptions isStandbyBackupEnabled="1" useMasterForDataBackup="1" useMasterForLogBackup="0"><standbyInstance instanceId="210" /></App_DBStandbyOptions>
+ error lookupPostgreSQLInstanceProperties: Error [524291] returned from isUseMasterForLogBackup.
)"},
    };
    for (const auto& c : cases) {
        const auto store = [&] {
            for (const char* name : flags) {
                Instance instance(200);
                const char* value = std::strcmp(name, c.unreadable) == 0 ? "maybe" : "1";
                ASSERT_EQ(instance.setProperty(ApplProperty(name, ApplProperty::kText, value, 0)), 0) << name;
            }
        };
        EXPECT_EQ(changedBy(store, outcome), c.changed) << c.unreadable;
        for (const char* name : flags) sql("DELETE FROM APP_InstanceProp WHERE attrName = ?1", {std::string(name)});
    }
}

constexpr auto kTextItems = LegacyFrame<NoRecord>::tagged("textItems").replies(ReplyCode::InstanceList);

// A NUL inside a piece ends what it copies: the rest of the piece goes out
// as zeros, never as the bytes of the piece before.
TEST_F(InformixPostgreSqlInstancePages, LongTextsGoOutInPiecesOf8208Bytes) {
    std::string withNul(8208 + 5, 'x');
    withNul.replace(8208, 5, std::string("ab\0cd", 5));
    std::string withNulSent = withNul;
    withNulSent.replace(8208, 5, std::string("ab\0\0\0", 5));
    const struct {
        size_t length;
        std::vector<size_t> pieces;
        std::string text, sent;  // when not a patterned text of `length`
    } cases[] = {{0, {}, "", ""},
                 {8208, {8208}, "", ""},
                 {8209, {8208, 1}, "", ""},
                 {20000, {8208, 8208, 3584}, "", ""},
                 {withNul.size(), {8208, 5}, withNul, withNulSent}};
    for (const auto& c : cases) {
        std::string text(c.length, 'x');
        for (size_t i = 0; i < text.size(); i += 97) text[i] = static_cast<char>('a' + i % 26);
        if (!c.text.empty()) text = c.text;
        Envelope env;
        Reply reply = env.run([&](MessageInfo* info) {
            WholeApp whole;
            EntityBrowseHandlers& manager = EntityBrowseHandlers::of(whole.app());
            runLegacyFrame(manager, kTextItems, info, [&](LegacyCall&, const NoRecord&) {
                manager.addXMLStringAsNameItem(14324, text);
                return 0L;
            });
        });
        std::vector<size_t> pieces;
        std::string joined;
        for (const ReplyItem& item : reply.items()) {
            EXPECT_EQ(item.id, 14324u);
            pieces.push_back(item.data.size());
            joined += item.data;
        }
        EXPECT_EQ(pieces, c.pieces) << c.length;
        EXPECT_EQ(joined, c.sent.empty() ? text : c.sent) << c.length;
    }
}

}  // namespace informix_postgre_sql_instance_pages_test
