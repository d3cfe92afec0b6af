#pragma once
// The SQL Server world of the current agent (type 81) on client alpha (5):
// the agent known, its authentication at agent level, instances with their
// server types and versions, and the scripted SQL Server agent on a loopback
// peer that answers the account checks and the file-group lists
// (SqlAgentPeer.h). seedPages() adds the page world:
//   instance 95 "SQLPROD" (DataBase Engine), backup set 85 "defaultBackupSet"
//   501 default   databases Sales (5, discovered) and hr (6), data policy 1
//   502 groups    file groups of database Sales (7): PRIMARY whole, DATA:data2
//                 with file id 22, NOPE (no such group); policy 3 "Gold Policy"
//   503 archive   type 3, its archive configuration empty
// The agent lists Sales as PRIMARY (1: files 11 and 12) and DATA (2: files 21 and 22).
// seedBackupCatalogue() adds the backup catalogue and the other server types:
//   instance 95 (version 15.0.2000): Sales (5) full 301 at 1000 with files
//   D:\s.mdf s_data and E:\o.ndf o_data, log 303 at 2000 repeating D:\s.mdf
//   and giving s_data D:\copy.mdf; hr (6) full 302 at 1100 with F:\hr.mdf
//   instances 110 AWS1 (Aws), 111 AZ1 (Azure Managed), 112 OLAP (Analysis
//   Services), 113 ODD (Reporting Services), all 15.0.2000 on alpha; 110
//   holds Sales full 311 at 1000 with D:\s.mdf; 112 the cube Cubes
// seedOlderAgent() adds the older agent (type 4): instance 96 "SQLOLD", its
// database 86 "Sales" as backup set with PRIMARY (1: files 11, 12) and DATA
// (2: files 21, 22, 22 of a removed client):
//   601 default   data policy 1, the database whole
//   602 primary   file subclient 1 holding PRIMARY whole, policy 7 unnamed
//   603 data      file subclient 2 holding files 21 and 22

#include "catalogue/items/AgentTypeProperties.h"
#include "catalogue/items/DatabaseInstances.h"
#include "catalogue/items/InstancePages.h"
#include "catalogue/items/SqlServer.h"
#include "platform/entity/classes/ContentRecords.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/password/KZPassword.h"
#include "platform/sqlagent/CSQLAnalysisServerDll.h"
#include "platform/sqlagent/CSQLServerDll.h"
#include "tests/support/DatabaseInstanceFixture.h"
#include "tests/support/Seeds.h"
#include "tests/support/WantedItem.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class SqlServerFixture : public DatabaseInstanceFixture {
protected:
    static constexpr uint32_t kSqlServer = 81, kSqlServerSrm = 602;

    void SetUp() override {
        DatabaseInstanceFixture::SetUp();
        // The browse world knows type 81 and alpha's agent of it already.
        sql("UPDATE APP_jOVType SET name = 'SQL Server', displayName = 'SQL Server' WHERE type = 81");
        sql("INSERT INTO APP_jOVType (type, name, displayName) VALUES (602, 'SQL Server SRM', 'SQL Server SRM')");
        seedAgent(5, 602);
    }

    // The SQL Server agent on alpha, answering every account check (of the
    // database engine and of Analysis Services) with `status`.
    std::unique_ptr<ClientPeer> sqlAgent(uint32_t status) {
        auto peer = std::make_unique<ClientPeer>();
        for (unsigned long type : {CSQLServerDll::kVerifyUser, CSQLAnalysisServerDll::kVerifyUser})
            peer->on(static_cast<uint32_t>(type),
                     {ClientPeer::single(static_cast<uint32_t>(type + 1), ClientPeer::be32(status))});
        publish({{"alpha.lan", peer.get()}});
        return peer;
    }
    // The SQL Server agent on alpha answering request `type` with `status`
    // and, with status 0, the XML text `answer`.
    std::unique_ptr<ClientPeer> xmlAgent(unsigned long type, uint32_t status, const std::string& answer) {
        auto peer = std::make_unique<ClientPeer>();
        peer->on(static_cast<uint32_t>(type),
                 {ClientPeer::single(static_cast<uint32_t>(type + 1),
                                     ClientPeer::be32(status) + (status ? "" : lengthText(answer)))});
        publish({{"alpha.lan", peer.get()}});
        return peer;
    }
    // The texts of an account check the agent received: instance, user, password.
    static std::vector<std::string> checkTexts(const PeerMessage& message) {
        std::vector<std::string> texts;
        for (size_t at = 0; at < message.payload.size();) {
            const size_t end = message.payload.find('\0', at);
            texts.push_back(message.payload.substr(at, end - at));
            if (end == std::string::npos) break;
            at = end + 1;
        }
        return texts;
    }

    static constexpr uint32_t kPageInstance = 95, kPageBackupSet = 85;
    static constexpr uint32_t kOlder = 4, kOlderInstance = 96, kOlderDatabase = 86;

    static void seedOlderAgent() {
        sql("INSERT INTO APP_jOVType (type, name, displayName) VALUES (4, 'SQL Server', 'SQL Server')");
        seedAgent(5, 4);
        seedInstance(96, "SQLOLD");
        seedBackupSet(86, "Sales");
        seedSubclient(5, 4, 96, 86, "default").id(601).status(8).dataPolicy(1).logPolicy(1);
        seedSubclient(5, 4, 96, 86, "primary").id(602).dataPolicy(7);
        seedSubclient(5, 4, 96, 86, "data").id(603);
        sql("INSERT INTO sqlInstance (instanceId, serverName, sqlUser) VALUES (96, 'SQLOLD', 'sa')");
        sql("INSERT INTO sqlDatabase (databaseId, instanceId, databaseName, streams, maxStreams, logStreams) "
            "VALUES (86, 96, 'Sales', 2, 4, 1)");
        sql("INSERT INTO sqlFileGroup (databaseId, fileGroupId, fileGroupName) VALUES (86, 1, 'PRIMARY'), "
            "(86, 2, 'DATA')");
        sql("INSERT INTO sqlFile (databaseId, fileGroupId, fileId, logicalName, physicalName, clientRemoved) VALUES "
            "(86, 1, 11, 'Sales', 'C:\\sales.mdf', 0), (86, 1, 12, 'Sales2', 'C:\\sales2.ndf', 0), "
            "(86, 2, 21, 'data1', 'D:\\data1.ndf', 0), (86, 2, 22, 'data2', 'D:\\data2.ndf', 1)");
        sql("INSERT INTO sqlFileSubClient (fileSubClientId, databaseId, applicationNumber, subClientName, streams, "
            "maxStreams) VALUES (1, 86, 602, 'primary', 3, 6), (2, 86, 603, 'data', 1, 2)");
        sql("INSERT INTO sqlFileSubClientContent (fileSubClientId, fileGroupId, fileId) VALUES "
            "(1, 1, 0), (2, 2, 21), (2, 2, 22)");
        property(602, "SQLFileGroupID", "1");
        property(603, "SQLFileGroupID", "2");
    }
    // The older agent's backup catalogue on instance 96 (after seedOlderAgent):
    //   Sales (86) adds the log group DatabaseLogs (0: files 31 and 32, SQL
    //   Server's file 2 and 5), its full backup 801 at 1000 (job 51) records
    //   files 11, 12, 21, 31 and 32; 802 'I' at 1500, 803 'L' at 2000 and
    //   804 'd' at 2500 (file 12 anew, size 99); a file's size is 10 times
    //   its id, its maximum 20 times, its SQL Server file id its id % 10
    //   (11 → 1, 12 → 2, 21 → 1, 31 → 1, 32 → 2)
    //   master 87 (flags 0x5), msdb 88 (0x21), model 89 (0x11): full backups
    //   811 to 813 at 1000 (jobs 61 to 63)
    //   each job's data archive file 9000 + job; copy 7 (the selective
    //   copy) holds jobs 51 and 61, copy 3 all of them
    static constexpr uint32_t kMaster = 87, kMsdb = 88, kModel = 89, kSelectiveCopy = 7;
    static void seedOlderCatalogue() {
        sql("INSERT INTO sqlDatabase (databaseId, instanceId, databaseName, systemFlags) VALUES "
            "(87, 96, 'master', 5), (88, 96, 'msdb', 33), (89, 96, 'model', 17)");
        sql("INSERT INTO sqlFileGroup (databaseId, fileGroupId, fileGroupName) VALUES (86, 0, 'DatabaseLogs')");
        sql("INSERT INTO sqlFile (databaseId, fileGroupId, fileId, logicalName, physicalName) VALUES "
            "(86, 0, 31, 'Sales_log', 'L:\\sales.ldf'), (86, 0, 32, 'Sales_log2', 'L:\\sales2.ldf')");
        const char* const names[] = {"Sales",     "master",         "msdb",         "model",
                                     "PRIMARY",   "DATA",           "DatabaseLogs", "C:\\sales.mdf",
                                     "Sales2",    "C:\\sales2.ndf", "data1",        "D:\\data1.ndf",
                                     "Sales_log", "L:\\sales.ldf",  "Sales_log2",   "L:\\sales2.ldf"};
        for (int64_t id = 0; id < static_cast<int64_t>(std::size(names)); ++id) {
            sql("INSERT INTO sqlNames2 (id, type, name) VALUES (?1, 0, ?2)", {1001 + id, names[id]});
            sql("INSERT INTO sqlNames (id, type, sqlid) VALUES (?1, 0, ?1)", {1001 + id});
        }
        sql("INSERT INTO sqldbbackupinfo (id, instanceId, sqlNameId, type, jobId, backupFinishTime) VALUES "
            "(801, 96, 1001, 'D', 51, 1000), (802, 96, 1001, 'I', 52, 1500), (803, 96, 1001, 'L', 53, 2000), "
            "(804, 96, 1001, 'd', 54, 2500), (811, 96, 1002, 'D', 61, 1000), (812, 96, 1003, 'D', 62, 1000), "
            "(813, 96, 1004, 'D', 63, 1000)");
        // record, backup, group, physical and logical name, file id, SQL Server's group number
        const int64_t files[][7] = {{8011, 801, 1005, 1008, 1001, 11, 1}, {8012, 801, 1005, 1010, 1009, 12, 1},
                                    {8013, 801, 1006, 1012, 1011, 21, 2}, {8014, 801, 1007, 1014, 1013, 31, 0},
                                    {8015, 801, 1007, 1016, 1015, 32, 0}, {8041, 804, 1005, 1010, 1009, 12, 1}};
        for (const auto& f : files) {
            sql("INSERT INTO sqlfileBackupinfo (id, sqlDBbackupinfoId, sqlNameFgId, sqlNamePhyId, sqlNameLogId) "
                "VALUES (?1, ?2, ?3, ?4, ?5)",
                {f[0], f[1], f[2], f[3], f[4]});
            sql("INSERT INTO sqlfileBackupLocalInfo (sqlfileBackupinfoId, localFgId, localFileId, size, maxSize) "
                "VALUES (?1, ?2, ?3, ?4, ?5)",
                {f[0], f[6], f[5] % 10, f[1] == 804 ? 99 : f[5] * 10, f[5] * 20});
        }
        for (int64_t job : {51, 52, 53, 54, 61, 62, 63}) {
            sql("INSERT INTO archFile (id, halvornId, jobId, fileType) VALUES (?1, 2, ?2, 1)", {9000 + job, job});
            sql("INSERT INTO archFileCopy (archFileId, halvornId, archCopyId, isValid) VALUES (?1, 2, 3, 1)",
                {9000 + job});
        }
        sql("INSERT INTO archFileCopy (archFileId, halvornId, archCopyId, isValid) VALUES (9051, 2, 7, 1), "
            "(9061, 2, 7, 1)");
    }

    static void property(unsigned long subclient, const char* name, const std::string& value) {
        ASSERT_EQ(Subclient(subclient).setProperty(ApplProperty(name, ApplProperty::kText, value, 0)), 0) << name;
    }

    // Each subclient's items of a lookup reply, from 2014 up to the first
    // 2052 after it, or to the end of the reply when it stopped.
    static std::vector<std::vector<WantedItem>> pagesOf(const Reply& reply) {
        std::vector<std::vector<WantedItem>> out;
        bool in = false;
        for (const ReplyItem& item : reply.items()) {
            if (item.id == 2014 && !in) {
                out.emplace_back();
                in = true;
            }
            if (!in) continue;
            out.back().push_back({item.id, item.data});
            if (item.id == 2052) in = false;
        }
        return out;
    }
    static std::vector<uint32_t> idsOf(const std::vector<WantedItem>& items) {
        std::vector<uint32_t> ids;
        for (const WantedItem& item : items) ids.push_back(item.id);
        return ids;
    }
    // The items after the first `from`; none when it is missing.
    static std::vector<WantedItem> after(const std::vector<WantedItem>& items, uint32_t from) {
        auto at = std::find_if(items.begin(), items.end(), [&](const WantedItem& item) { return item.id == from; });
        return at == items.end() ? std::vector<WantedItem>{} : std::vector<WantedItem>(at + 1, items.end());
    }

    static constexpr uint32_t kAwsInstance = 110, kAzureInstance = 111, kAnalysisInstance = 112,
                              kOtherTypeInstance = 113;
    static void seedBackupCatalogue() {
        seedInstance(110, "AWS1");
        seedInstance(111, "AZ1");
        seedInstance(112, "OLAP");
        seedInstance(113, "ODD");
        seedSubclient(5, 81, 110, 0, "default").id(610);
        seedSubclient(5, 81, 111, 0, "default").id(611);
        seedSubclient(5, 81, 112, 0, "default").id(612);
        seedSubclient(5, 81, 113, 0, "default").id(613);
        const std::pair<uint32_t, const char*> types[] = {{kPageInstance, "DataBase Engine"},
                                                          {kAwsInstance, "Aws DataBase Engine"},
                                                          {kAzureInstance, "Azure Managed DataBase Engine"},
                                                          {kAnalysisInstance, "Analysis Services"},
                                                          {kOtherTypeInstance, "Reporting Services"}};
        for (const auto& [id, type] : types) {
            Instance instance(id);
            ASSERT_EQ(instance.setProperty(ApplProperty("Server Type", ApplProperty::kText, type, 0)), 0);
            ASSERT_EQ(instance.setProperty(ApplProperty("MSSQL Version", ApplProperty::kText, "15.0.2000", 0)), 0);
        }
        sql("INSERT INTO sqlNames2 (id, type, name) VALUES (1, 1, 'Sales'), (2, 1, 'hr'), (5, 3, 'D:\\s.mdf'), "
            "(6, 3, 'E:\\o.ndf'), (7, 4, 's_data'), (8, 4, 'o_data'), (9, 3, 'D:\\copy.mdf'), "
            "(13, 3, 'F:\\hr.mdf'), (14, 4, 'hr_data'), (30, 2, 'PRIMARY')");
        sql("INSERT INTO sqlNames (id, type, sqlid) VALUES (10, 1, 1), (20, 1, 2), (50, 3, 5), (60, 3, 6), "
            "(70, 4, 7), (80, 4, 8), (90, 3, 9), (130, 3, 13), (140, 4, 14), (300, 2, 30)");
        sql("INSERT INTO sqldbbackupinfo (id, instanceId, sqlNameId, dbId, type, jobId, backupFinishTime, appId) "
            "VALUES (301, 95, 10, 5, 'D', 41, 1000, 501), (302, 95, 20, 6, 'D', 42, 1100, 501), "
            "(303, 95, 10, 5, 'L', 43, 2000, 501), (311, 110, 10, 5, 'D', 45, 1000, 610)");
        sql("INSERT INTO sqlfileBackupinfo (id, sqlDBbackupinfoId, sqlNameFgId, sqlNamePhyId, sqlNameLogId, type, "
            "pageSize) VALUES (1, 301, 300, 50, 70, 1, 8192), (2, 301, 300, 60, 80, 1, 4096), "
            "(3, 303, 300, 50, 70, 1, 8192), (4, 303, 300, 90, 70, 1, 8192), (5, 302, 300, 130, 140, 1, 1024), "
            "(6, 311, 300, 50, 70, 1, 2048)");
        sql("INSERT INTO sqlAnalysisDbBackupInfo (id, instanceId, appId, backup_finish_Date, databaseName) VALUES "
            "(1, 112, 0, 1000, 'Cubes')");
    }

    static void seedPages() {
        seedInstance(95, "SQLPROD");
        seedBackupSet(85, "defaultBackupSet").status(8).modified(1700000900);
        seedSubclient(5, 81, 95, 85, "default").id(501).status(8).dataPolicy(1).logPolicy(1);
        seedSubclient(5, 81, 95, 85, "groups").id(502).dataPolicy(3).logPolicy(3);
        seedSubclient(5, 81, 95, 85, "archive").id(503);
        Instance instance(kPageInstance);
        ASSERT_EQ(instance.setProperty(ApplProperty("Server Type", ApplProperty::kText, "DataBase Engine", 0)), 0);
        MsSqlBackpack databases(501), groups(502), archive(503);
        ASSERT_EQ(databases.setSQLSubclientType(1, nullptr), 0);
        ASSERT_EQ(databases.setProperty(MSSQLDBProperty("Sales", 5, 1)), 0);
        ASSERT_EQ(databases.setProperty(MSSQLDBProperty("hr", 6, 0)), 0);
        ASSERT_EQ(groups.setSQLSubclientType(2, nullptr), 0);
        ASSERT_EQ(groups.setFFGDbId(7, nullptr), 0);
        ASSERT_EQ(groups.setFFGDbName("Sales", nullptr), 0);
        ASSERT_EQ(groups.setProperty(MSSQLFFGProperty("PRIMARY", 1, 0, true, 0)), 0);
        ASSERT_EQ(groups.setProperty(MSSQLFFGProperty("DATA:data2", 2, 22, false, 0)), 0);
        ASSERT_EQ(groups.setProperty(MSSQLFFGProperty("NOPE", 9, 0, false, 0)), 0);
        ASSERT_EQ(archive.setSQLSubclientType(3, nullptr), 0);
    }

    // The agent's answer of a file-group list: status 0, then the groups.
    struct AgentFile {
        uint64_t id;
        std::string physical, logical;
    };
    struct AgentGroup {
        uint64_t id;
        std::string name;
        std::vector<AgentFile> files;
    };
    static std::string be64(uint64_t value) {
        return ClientPeer::be32(static_cast<uint32_t>(value >> 32)) + ClientPeer::be32(static_cast<uint32_t>(value));
    }
    static std::string lengthText(const std::string& text) {
        return ClientPeer::be32(static_cast<uint32_t>(text.size())) + text;
    }
    static PeerReply fileGroupsAnswer(const std::vector<AgentGroup>& groups) {
        std::string body = ClientPeer::be32(0) + ClientPeer::be32(static_cast<uint32_t>(groups.size()));
        for (const AgentGroup& group : groups) {
            body +=
                be64(group.id) + lengthText(group.name) + ClientPeer::be32(static_cast<uint32_t>(group.files.size()));
            for (const AgentFile& file : group.files)
                body += be64(file.id) + be64(file.id + 100) + be64(file.id + 200) + be64(file.id + 300) +
                        lengthText(file.physical) + lengthText(file.logical);
        }
        return ClientPeer::single(static_cast<uint32_t>(CSQLServerDll::kFileGroups + 1), body);
    }
    static std::vector<AgentGroup> salesGroups() {
        return {{1, "PRIMARY", {{11, "C:\\sql\\sales.mdf", "Sales"}, {12, "C:\\sql\\sales2.ndf", "Sales2"}}},
                {2, "DATA", {{21, "D:\\sql\\data1.ndf", "data1"}, {22, "D:\\sql\\data2.ndf", "data2"}}}};
    }
    // The SQL Server agent on alpha answering file-group lists with `answer`.
    std::unique_ptr<ClientPeer> fileGroupAgent(const PeerReply& answer) {
        auto peer = std::make_unique<ClientPeer>();
        peer->on(static_cast<uint32_t>(CSQLServerDll::kFileGroups), {answer});
        publish({{"alpha.lan", peer.get()}});
        return peer;
    }

    // The authentication the agent level of alpha's SQL Server agent gives.
    static void agentAuthentication(bool windows, const std::string& user = "", const std::string& password = "") {
        ApplicationTypeMSSQL agent(kClient, kSqlServer);
        ASSERT_EQ(agent.lookup(nullptr), 0);
        ASSERT_EQ(agent.setMSSQLOverrideGlobalAuth(1, nullptr), 0);
        ASSERT_EQ(agent.setMSSQLUseWindowsAuth(windows ? 1 : 0, nullptr), 0);
        ASSERT_EQ(agent.setMSSQLUserName(user, nullptr), 0);
        ASSERT_EQ(agent.setMSSQLUserPassword(storedForm(password), nullptr), 0);
    }
    static std::string storedForm(const std::string& clear) {
        char stored[2048] = {};
        unsigned long capacity = sizeof stored;
        return KZPassword().encrypt(clear.c_str(), stored, &capacity) ? stored : "";
    }
    static std::string clearOf(const std::string& stored) {
        char plain[1024] = {};
        unsigned long capacity = sizeof plain;
        return KZPassword().decrypt(stored.c_str(), plain, &capacity) ? plain : "<not a stored form>";
    }

    // A request on the SQL Server instance `instance` (0 with `name` creates).
    static RequestItems sqlRequest(uint32_t operation, uint32_t instance, const std::string& name,
                                   uint32_t appType = kSqlServer) {
        return request(appType, operation, instance, name);
    }
    // The account items: user name and password sealed as the console seals them.
    RequestItems& account(RequestItems& items, const std::string& user, const std::string& password) {
        sealedItem(items, Item::SqlWindowsAccountCredential, user);
        return sealedItem(items, Item::NtPassword, password);
    }
    // Override on with an account of user name and password.
    RequestItems& ownAccount(RequestItems& items, const std::string& user, const std::string& password) {
        items.u32(itemId(Item::SqlOverrideGlobalAuth), 1).u32(itemId(Item::SqlUseWindowsAuth), 0);
        return account(items, user, password);
    }

    // An instance of type 81 created as the console creates one, with its
    // account verified by an agent answering 0.
    uint32_t createdInstance(const std::string& name, const std::string& serverType = "DataBase Engine") {
        auto agent = sqlAgent(0);
        RequestItems items = sqlRequest(1, 0, name);
        items.text(itemId(Item::SqlServerType), serverType);
        ownAccount(items, "sa", "first-secret");
        const LegacyAnswer answer = send(items);
        EXPECT_EQ(answer.reply.status(), 1u) << answer.reply.statusText();
        forgetAuditsAndAlerts();
        return static_cast<uint32_t>(instanceNamed(name));
    }
};
