// The agent pages of the mail, SharePoint and file replication families and
// the short pages: each row's items in order, then the edge cases of each
// family.

#include "platform/log/EvDebug.h"
#include "tests/support/ItemIds.h"
#include "tests/support/MailAgentPageFixture.h"
#include "tests/support/ReadFaults.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"

#include <cstring>
#include <optional>

namespace mail_agent_pages_test {

using Ids = ItemIds;

const Ids kLead{2626, 2234, 16016}, kClose{7460, 2407, 8578}, kVersions{8510, 8511}, kPaths{5511, 5510, 5512};
// The file-system-like common items of an agent with nothing stored.
const Ids kCommon{8513, 8514, 2010};
const Ids kMailboxHead{9012, 9013, 9015, 8532};
const Ids kOnline{16076, 16106, 16087};
const Ids kRestoreMessages{2160, 2161, 2162};

class MailAgentPages : public MailAgentPageFixture {
protected:
    std::vector<const ReplyItem*> all(const Reply& reply, uint32_t id, std::vector<ReplyItem>& keep) {
        keep = reply.items();
        std::vector<const ReplyItem*> out;
        for (const ReplyItem& item : keep)
            if (item.id == id) out.push_back(&item);
        return out;
    }
    static void release(unsigned long id) { sql("UPDATE APP_Client SET releaseId = ?1 WHERE id = 5", {id}); }
};

TEST_F(MailAgentPages, EveryRowSendsItsItemsInOrder) {
    singleInstance(8, {{"AD Server List", "dc1.lan\ndc2.lan"}});
    agent(5, 8, {{ExtendedProperties::kSharesProperty, "D:\\idx\tidx$"}, {ExtendedProperties::kOwaProperty, "o"}});
    for (unsigned long type : {54, 67, 45, 35, 82, 9, 69, 27, 32, 46, 78, 89, 84}) singleInstance(type);
    singleInstance(53);
    agent(5, 53, {{"jOV Version", "1000"}, {"Copy Backup", "1"}});
    const Ids tail8{9451, 16013, 16014, 15553, 16044};
    const Ids dbHead{8510, 8511, 15552, 15553};
    const Ids dbTail{9389, 15498, 16013, 9390, 16044};
    const Ids settings{2401, 15400, 15401, 15402, 15356, 15403, 15404, 15405, 15423, 15910};
    struct Case {
        const char* row;
        uint32_t type;
        Ids expected;
    } cases[] = {
        {"mailbox", 8,
         cat({kCommon, kVersions, kMailboxHead, kOnline, {9016, 9261, 9017, 2607, 9019, 9019, 16001, 9346}, tail8})},
        {"classic mailbox", 54,
         cat({kCommon, kVersions, kMailboxHead, kOnline, {9016, 9261, 9017, 2607}, tail8, {9468}, kRestoreMessages})},
        {"archiver", 67, cat({kCommon, kVersions, kMailboxHead, {9016, 9017, 2607, 9261, 9451, 16013, 16014, 16044}})},
        {"data migrator", 45,
         cat({kCommon,
              kVersions,
              kMailboxHead,
              kOnline,
              {9016, 9261, 9017, 2607, 9247, 9248, 15987, 15983, 15984, 15979, 16013, 16014},
              kRestoreMessages,
              {16044}})},
        {"public folder", 35, cat({kCommon, kVersions, kMailboxHead, {9016, 9261, 9017}})},
        {"public folder with restore texts", 82,
         cat({kCommon, kVersions, kMailboxHead, {9016, 9261, 9017}, kRestoreMessages})},
        {"Exchange database", 9, cat({dbHead, {9012, 9262, 8532, 8533}, dbTail})},
        {"Exchange database of version 1000", 53,
         cat({{8510, 8511, 15552, 9446, 15553, 15554, 9012, 9262, 8532, 8533}, dbTail})},
        {"SharePoint on the Exchange database page", 69,
         cat({dbHead, {9012, 9262, 8532, 8533, 9063, 15982, 15986, 2401}, dbTail})},
        {"Brimlow", 27, cat({kVersions, {9012, 8532, 8533}})},
        {"SharePoint database", 32, cat({kVersions, {9012, 8532, 8533}})},
        {"SharePoint document", 46, cat({kCommon, kVersions, {8532, 9012}})},
        {"SharePoint at release 13", 78,
         cat({kCommon, kVersions, {8532, 9012, 9063, 15982, 22017, 22016, 22015, 22013, 15986, 2401}})},
        {"SharePoint archiver at release 13", 89, cat({kCommon, kVersions, {8532, 9012, 9058}})},
        {"file replication", 84, cat({kVersions, settings})},
        {"file replication target", 107, cat({kVersions, settings})},
        {"file system", 1, cat({{8513, 8514, 8498, 11791, 11797, 9312, 9468, 2010}, kVersions, kPaths})},
        {"Windows image", 65, cat({{8513, 8514, 11791, 11797, 2010}, kVersions, kPaths, {5516}})},
        {"Unix image", 75, cat({kCommon, kVersions, kPaths, {5516}})},
        {"Lotus Notes document", 7, cat({kCommon, kVersions, {5512, 9247}})},
        {"Lotus Notes database", 6, cat({kCommon, kVersions, {5512}})},
        {"Active Directory", 41, cat({kCommon, kVersions, kPaths, {2401}})},
        {"GroupWise", 71, cat({kVersions, {2401}})},
        {"Sybase", 5, kVersions},
        {"Sybase IQ", 126, kVersions},
        {"MySQL", 104, kVersions},
    };
    for (const Case& c : cases) {
        Reply reply = page(5, c.type);
        EXPECT_EQ(ids(reply), cat({kLead, c.expected, kClose})) << c.row;
        EXPECT_EQ(lastResult, 1) << c.row;
    }
}

TEST_F(MailAgentPages, MailboxValuesAndSealedUsers) {
    const std::string longServer(3000, 's');
    singleInstance(8, {{"Server Name", longServer.c_str()},
                       {"Mailbox Name", "backup-mbx"},
                       {"User Name", "CORP\\exadmin"},
                       {"Exchange Online Account", "svc@tenant"},
                       {"Journal Mailbox Threshold", "70"}});
    agent(5, 8, {{"jOV Version", "14"}, {"Hosted Exchange", "x"}, {"Manage Content Automatically", "x"}});
    Reply reply = page(5, 8);
    EXPECT_EQ(reply.item(9012).data, record(5, std::string(2043, 's'))) << "the server name cut to 2043";
    EXPECT_EQ(reply.item(9013).data, "Outlook") << "no profile stored";
    EXPECT_EQ(reply.item(9015).data, "backup-mbx");
    EXPECT_EQ(opened(reply.item(8532)), record(4, "CORP\\exadmin"));
    EXPECT_EQ(opened(reply.item(16087)), record(10, "svc@tenant"));
    EXPECT_EQ(reply.item(2607).u32(), 70u);
    EXPECT_EQ(reply.item(9451).u32(), 0u) << "a hosted flag that cannot be read still goes out";
    EXPECT_EQ(reply.item(15553).u32(), 14u);
    EXPECT_EQ(reply.item(16044).data, record(14, "Exchange 2010"));
    const Ids got = ids(reply);
    EXPECT_EQ(std::count(got.begin(), got.end(), 16013u), 0) << "an unreadable content flag is left out";
}

TEST_F(MailAgentPages, MailboxStops) {
    singleInstance(8);
    singleInstance(54);
    singleInstance(14);
    seedInstance(99, "second");
    seedSubclient(5, 14, 99, 314, "default");
    agent(5, 54, {{"jOV Version", "x"}});
    agent(5, 105, {});
    struct Case {
        const char* what;
        uint32_t type, session;
        Ids expected;
        long result;
    } cases[] = {
        {"no instance", 105, kOpenSession, cat({kLead, kCommon, kVersions}), 0},
        {"two instances", 14, kOpenSession, cat({kLead, kCommon, kVersions}), 0},
        {"a closed session before 8532", 8, kClosedSession, cat({kLead, kCommon, kVersions, {9012, 9013, 9015}}), 0},
        {"an unreadable version", 54, kOpenSession,
         cat({kLead, kCommon, kVersions, kMailboxHead, kOnline, {9016, 9261, 9017, 2607, 9451, 16013, 16014}}), 0},
    };
    for (const Case& c : cases) {
        Reply reply = page(5, c.type, c.session);
        EXPECT_EQ(ids(reply), c.expected) << c.what;
        EXPECT_EQ(lastResult, c.result) << c.what;
    }
}

TEST_F(MailAgentPages, ExchangeDatabaseBackupLevelAndFlags) {
    singleInstance(9, {{"User Name", "dbadmin"}, {"Throttling Parameter", "3"}});
    agent(5, 9, {{"Backup From Replica", "1"}, {"Copy Backup", "0"}, {"Change Journal User Name", "cj-user"}});
    // Subclients of the backup set: a deleted one first, then two live ones.
    sql("UPDATE APP_Application SET subclientStatus = 4 WHERE appTypeId = 9");
    seedSubclient(5, 9, 109, 309, "second");
    seedSubclient(5, 9, 109, 309, "third");
    MsExchangeSubclient second(
        static_cast<unsigned long>(number("SELECT id FROM APP_Application WHERE "
                                          "subclientName = 'second'")));
    ASSERT_EQ(second.setProperty(ApplProperty("Backup Level", ApplProperty::kText, "2", 0)), 0);
    Reply reply = page(5, 9);
    EXPECT_EQ(reply.item(15552).u32(), 1u);
    EXPECT_EQ(reply.item(9262).u32(), 3u);
    EXPECT_EQ(opened(reply.item(8532)), record(4, "dbadmin"));
    std::vector<ReplyItem> keep;
    const auto levels = all(reply, 8533, keep);
    ASSERT_EQ(levels.size(), 1u) << "only the first live subclient";
    EXPECT_EQ(levels[0]->u32(), 2u);
    EXPECT_EQ(opened(reply.item(9390)), "cj-user") << "sealed as a bare text";
}

// The Exchange database page: a content flag that cannot be read is left out
// and the page goes on; a subclient list that cannot be read (its
// command-line subclients are read from the subclient properties) stops the
// page after the sealed user, without a backup level. Neither changes a row
// or records anything.
TEST_F(MailAgentPages, ExchangeDatabaseFailuresLeaveOutOrStop) {
    singleInstance(9);
    agent(5, 9, {{"Manage Content Automatically", "x"}});
    const Ids head{8510, 8511, 15552, 15553, 9012, 9262, 8532};
    struct Case {
        const char* what;
        const char* unreadable;  // a table moved aside; null: none
        Ids expected;
        long result;
        const char* logged;
    } cases[] = {
        {"an unreadable content flag", nullptr, cat({kLead, head, {8533, 9389, 15498, 9390, 16044}, kClose}), 1,
         "Unable to isAutoDiscoverContentEnabled"},
        {"a subclient list that cannot be read", "APP_SubClientProp", cat({kLead, head}), 0,
         "Get Sub Client List Failed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::optional<FailingRead> broken;
        if (c.unreadable) broken.emplace(c.unreadable, FailingRead::kNoTable);
        const EvLogCapture log;
        Reply reply;
        const RowChanges changes = changesBy([&] { reply = page(5, 9); });
        broken.reset();
        EXPECT_EQ(ids(reply), c.expected);
        EXPECT_EQ(lastResult, c.result);
        EXPECT_TRUE(log.contains(c.logged));
        EXPECT_TRUE(changes.empty()) << changes.describe();
        EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
        EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
        EXPECT_EQ(recordedEvents(), std::vector<std::string>{});
    }
}

TEST_F(MailAgentPages, SharePointDocumentByTypeAndRelease) {
    singleInstance(46, {{"User Name", "spuser"}, {"Server Name", "sp01"}});
    singleInstance(78, {{"User Name", "farm"}});
    singleInstance(89);
    agent(5, 78,
          {{"RemoteSQLSrvUserName", "sqluser"},
           {"AzureAccountKey", "stored-key-form"},
           {"AzureUserAccount", "azure"},
           {"Office365Username", "o365"}});
    agent(5, 89, {{"Stub Retention Time", "30"}});
    Reply document = page(5, 46);
    EXPECT_EQ(opened(document.item(8532)), record(4, "spuser"));
    EXPECT_EQ(document.item(9012).data, record(0, "sp01"));
    Reply v2 = page(5, 78);
    EXPECT_EQ(opened(v2.item(8532)), record(0, "sqluser"));
    EXPECT_EQ(v2.item(22016).data, "stored-key-form") << "the key as stored";
    EXPECT_EQ(opened(v2.item(22015)), record(0, "azure"));
    EXPECT_EQ(opened(v2.item(22013)), record(0, "o365"));
    EXPECT_EQ(opened(v2.item(2401)), record(0, "farm"));
    EXPECT_EQ(page(5, 89).item(9058).u32(), 30u);

    release(12);
    EXPECT_EQ(ids(page(5, 89)), cat({kLead, kCommon, kVersions, {8532, 9012}, kClose}));
    EXPECT_EQ(ids(page(5, 78)), cat({kLead, kCommon, kVersions, {8532, 9012}, kClose}));
}

TEST_F(MailAgentPages, FileReplicationRulesAndCredentials) {
    agent(5, 84,
          {{"Destination Machine User", "dest"},
           {"Log File Location", "/var/log/repl"},
           {"Replication Option Flags", "6"},
           {"Transfer Rate MB Per Second", "x"},
           {"ONTAP User Name", "ontap"},
           {"App Credentials 22", "scott\x15tiger"},
           {"App Credentials 9", "exadmin\x15second\x15mail01.lan"},
           {"App Credentials 33", "fsuser\x15pw"}});
    const std::string longName(2000, 'r');
    sql("INSERT INTO APP_OpWindowRule (id, clientId, appTypeId, opType, daysOfWeek, startDate, endDate, startTime, "
        "endTime, utilization, description) VALUES (4, 5, 84, 1, 2, 3, 4, 5, 6, 7, 'nightly'), "
        "(8, 5, 84, 16, 127, 0, 0, 60, 120, 0, ?1), (9, 5, 33, 1, 1, 0, 0, 0, 1, 0, 'another agent')",
        {longName});
    Reply reply = page(5, 84);
    const Ids got = ids(reply);
    EXPECT_EQ(Ids(got.end() - 10, got.end()), (Ids{15910, 7156, 7156, 11687, 11687, 11701, 11687, 7460, 2407, 8578}));
    EXPECT_EQ(opened(reply.item(2401)), record(0, "dest"));
    EXPECT_EQ(reply.item(15400).data, "/var/log/repl");
    EXPECT_EQ(reply.item(15356).u32(), 6u);
    EXPECT_EQ(reply.item(15423).u32(), 0u) << "an unreadable setting goes out as 0";
    EXPECT_EQ(opened(reply.item(15910)), "ontap");

    std::vector<ReplyItem> keep;
    const auto rules = all(reply, 7156, keep);
    ASSERT_EQ(rules.size(), 2u);
    struct Want {
        uint32_t words[16];
        std::string name;
    } want[] = {{{2, 0, 0, 5, 84, 0, 0, 0, 4, 1, 2, 3, 4, 5, 6, 7}, "nightly"},
                {{2, 0, 0, 5, 84, 0, 0, 0, 8, 16, 127, 0, 0, 60, 120, 0}, std::string(1023, 'r')}};
    for (size_t i = 0; i < 2; ++i) {
        const std::string& data = rules[i]->data;
        ASSERT_EQ(data.size(), 5456u);
        EXPECT_EQ(std::memcmp(data.data(), want[i].words, sizeof want[i].words), 0) << i;
        EXPECT_EQ(std::string(data.data() + 76), want[i].name) << i;
        uint32_t level = 9;
        std::memcpy(&level, data.data() + 1100, 4);
        EXPECT_EQ(level, 3u) << "an agent's rule";
        EXPECT_EQ(data.find_first_not_of('\0', 1104), std::string::npos) << i;
    }
    EXPECT_EQ(ids(page(5, 84, kClosedSession)), cat({kLead, kVersions}));
    EXPECT_EQ(lastResult, 0);
}

TEST_F(MailAgentPages, ShortPageEdges) {
    agent(5, 7, {{"Restore To Recovered Items Folder", "x"}});
    agent(5, 41, {{"AD User Name", "CORP\\ad"}});
    agent(5, 71, {{"FsUserId", "gw-admin"}});
    Reply image = page(5, 75);
    EXPECT_EQ(image.item(5516).data, std::string(4, '\xFF')) << "a size that is not stored";
    EXPECT_EQ(ids(page(5, 7)), cat({kLead, kCommon, kVersions, {5512}})) << "an unreadable recovered-items flag";
    EXPECT_EQ(lastResult, 0);
    EXPECT_EQ(opened(page(5, 41).item(2401)), record(0, "CORP\\ad"));
    EXPECT_EQ(opened(page(5, 71).item(2401)), record(0, "gw-admin"));
    EXPECT_EQ(ids(page(5, 41, kClosedSession)), cat({kLead, kCommon, kVersions, kPaths}));
    EXPECT_EQ(lastResult, 0);
}

}  // namespace mail_agent_pages_test
