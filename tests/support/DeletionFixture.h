#pragma once
// A Halvorn for the deletions: clients alpha (5) and beta (6), each with a
// File System agent (33) and an Oracle agent (22). Every agent has the
// default instance (1) and an instance of its own, each instance a default
// and a non-default backup set, each backup set a default and a non-default
// subclient, and each subclient a property, a content entry and an archive
// file. Each agent has agent properties, an ended job, a schedule of its
// own, a restore task, activity control and a patch row; one schedule is
// shared by all four agents.
//   alpha's File System agent is marked for deletion; the others are not.
//   user 1 admin: the administrator; user 10 alice: no rights
//   browser session 7 is open, 8 is closed
//
// Ids: agent k (0 alpha/33, 1 alpha/22, 2 beta/33, 3 beta/22) has instance
// 101 + k; its backup sets are 200 + 4k + 2i + d (i 0 for the default
// instance, d 0 for the default backup set), each backup set b holds
// subclients 10b (default) and 10b + 1.

#include "platform/db/DbSql.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/entity/classes/EntityClasses.h"
#include "tests/support/Envelope.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

class DeletionFixture : public ServerDbTest {
protected:
    static constexpr uint32_t kOpenSession = 7;
    static constexpr uint32_t kClosedSession = 8;
    static constexpr uint32_t kAdmin = 1;
    static constexpr uint32_t kAlice = 10;
    static constexpr unsigned long kAlpha = 5, kBeta = 6, kFileSystem = 33, kOracle = 22;

    struct Agent {
        unsigned long client, type;
    };
    static constexpr Agent kAgents[] = {
        {kAlpha, kFileSystem}, {kAlpha, kOracle}, {kBeta, kFileSystem}, {kBeta, kOracle}};

    static unsigned long ownInstance(int agent) { return 101 + agent; }
    static unsigned long backupSetOf(int agent, int instance, int nonDefault) {
        return 200 + 4 * agent + 2 * instance + nonDefault;
    }

    void SetUp() override {
        ServerDbTest::SetUp();
        seedUser(1, "Administrator", "admin");
        seedUser(10, "Alice", "alice");
        seedSession(7, 1);
        seedSession(8, 1).closed();
        seedHalvorn(2, "Halvorn One").guid("guid-2");
        seedClient(5, "alpha").host("alpha.lan");
        seedClient(6, "beta").host("beta.lan");
        sql("INSERT INTO APP_jOVType (type, name, displayName) VALUES (33, 'Windows File System', 'File System'), "
            "(22, 'Oracle', 'Oracle Database')");
        seedInstance(1, "<default>");
        sql("INSERT INTO TM_Task (taskId, taskName, taskType) VALUES (900, 'shared schedule', 2)");
        for (int k = 0; k < 4; ++k) seedAgentTree(k);
        KZApplicationType marked(kAlpha, kFileSystem);
        ASSERT_EQ(marked.setDeleted(), 0);
        ASSERT_EQ(marked.update(), 0);
    }

    void seedAgentTree(int k) {
        const Agent agent = kAgents[k];
        const std::vector<DbValue> ids = {agent.client, agent.type, k};
        seedAgent(agent.client, agent.type);
        KZApplicationType properties(agent.client, agent.type);
        ASSERT_EQ(properties.setUserDescription("agent " + std::to_string(k)), 0);
        ASSERT_EQ(properties.update(), 0);
        seedInstance(ownInstance(k), "instance-" + std::to_string(k));
        for (int i = 0; i < 2; ++i)
            for (int d = 0; d < 2; ++d) {
                const unsigned long set = backupSetOf(k, i, d);
                seedBackupSet(set, d ? "set-" + std::to_string(set) : "defaultBackupSet").status(d ? 0 : 8);
                for (int s = 0; s < 2; ++s) {
                    const unsigned long subclient = 10 * set + s;
                    seedSubclient(agent.client, agent.type, i ? ownInstance(k) : KZ_DEFAULT_INSTANCE_ID, set,
                                  s ? "data" : "default")
                        .id(subclient)
                        .status(s ? 0 : 8);
                    sql("INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal) "
                        "VALUES (?1, 'Description', 7, 'subclient')",
                        {subclient});
                    sql("INSERT INTO APP_EntityContent (ownerKind, ownerId, contentKind, contentType, path) "
                        "VALUES (4, ?1, 0, 1, '/data')",
                        {subclient});
                    sql("INSERT INTO archFile (id, halvornId, appId) VALUES (?1, 2, ?1)", {subclient});
                }
            }
        const long long firstSubclient = 10 * static_cast<long long>(backupSetOf(k, 0, 0));
        sql("INSERT INTO JMJobStats (jobId, halvornId, appId) VALUES (?3 + 1, 2, ?4)",
            {agent.client, agent.type, k, firstSubclient});
        sql("INSERT INTO TM_Task (taskId, taskName, taskType) VALUES (?3 + 910, 'schedule', 2), "
            "(?3 + 920, 'restore', 3)",
            ids);
        sql("INSERT INTO TM_AssocEntity (taskId, clientId, appTypeId) VALUES (?3 + 910, ?1, ?2), (?3 + 920, ?1, ?2), "
            "(900, ?1, ?2)",
            ids);
        sql("INSERT INTO APP_ActivityControl (clientGroupId, clientId, appTypeId, instanceId, backupSetId, "
            "subClientId, activityType, enabled) VALUES (0, ?1, ?2, 0, 0, 0, 1, 0)",
            ids);
        sql("INSERT INTO patchInfo (ClientId, AppTypeId) VALUES (?1, ?2)", ids);
    }

    // The older SQL Server agent (type 4) of alpha, default instance, with the
    // databases (backup sets) 700 "Orders" and 701 "Stock": database d holds
    // the default subclient 10d and the file subclient 10d + 1 (SQL file
    // subclient d - 630: file group 1 whole and file 2 of group 2), a file
    // group with a file, the switches of its next backups and a backup record
    // (with a file record) of each subclient.
    static constexpr unsigned long kOlderSql = 4;
    void seedSqlDatabases() {
        seedAgent(5, 4);
        sql("INSERT INTO APP_jOVType (type, name, displayName) VALUES (4, 'SQL Server', 'SQL Server')");
        for (unsigned long d : {700, 701}) {
            const std::vector<DbValue> ids = {d, d == 700 ? "Orders" : "Stock", 10 * d, 10 * d + 1, d - 630};
            seedBackupSet(d, d == 700 ? "Orders" : "Stock");
            seedSubclient(5, 4, 1, d, "default").id(10 * d).status(8);
            seedSubclient(5, 4, 1, d, "files").id(10 * d + 1);
            sql("INSERT INTO sqlDatabase (databaseId, instanceId, databaseName, applicationNumber) VALUES (?1, 1, "
                "?2, ?3)",
                ids);
            sql("INSERT INTO sqlFileGroup (databaseId, fileGroupId, fileGroupName) VALUES (?1, 1, 'PRIMARY'), (?1, "
                "2, 'DATA')",
                ids);
            sql("INSERT INTO sqlFile (databaseId, fileGroupId, fileId, logicalName, physicalName) VALUES (?1, 1, 1, "
                "'main', 'C:\\main.mdf'), (?1, 2, 2, 'data', 'C:\\data.ndf')",
                ids);
            sql("INSERT INTO sqlFileSubClient (fileSubClientId, databaseId, applicationNumber, subClientName) "
                "VALUES (?5, ?1, ?4, 'files')",
                ids);
            sql("INSERT INTO sqlFileSubClientContent (fileSubClientId, fileGroupId, fileId) VALUES (?5, 1, 0), "
                "(?5, 2, 2)",
                ids);
            sql("INSERT INTO sqlDatabaseBackupSet (backupSetId, nextFullAllowed) VALUES (?1, 1)", ids);
            for (const DbValue& subclient : {ids[2], ids[3]}) {
                sql("INSERT INTO sqldbbackupinfo (instanceId, dbId, type, appId) VALUES (1, ?1, 'D', ?2)",
                    {d, subclient});
                sql("INSERT INTO sqlfileBackupinfo (sqlDBbackupinfoId, type) VALUES (?1, 1)",
                    {dbLastInsertId(nullptr)});
            }
        }
    }

    // How many rows each changed table lost and gained: table: {removed, added}.
    using Counts = std::map<std::string, std::pair<size_t, size_t>>;
    static Counts counts(const RowChanges& changes) {
        Counts out;
        for (const std::string& table : changes.tables())
            out[table] = {changes.removedFrom(table).size(), changes.addedTo(table).size()};
        return out;
    }

    // The status replies of a control request, in order: {status, text}.
    static std::vector<std::pair<uint32_t, std::string>> statuses(const Reply& reply) {
        std::vector<std::pair<uint32_t, std::string>> out;
        for (const ReplyFrame& frame : reply.frames)
            if (frame.kind == 2) out.emplace_back(frame.flushCode, frame.items.empty() ? "" : frame.items[0].text());
        return out;
    }

    // Runs `request`, a deletion expected to be answered by one failure with
    // `text` (any text when empty) and to leave every row as it was.
    template <class Request>
    static void expectRefusedUnchanged(Request request, const std::string& text) {
        RowSnapshot before = RowSnapshot::take();
        const std::vector<std::pair<uint32_t, std::string>> replies = statuses(request());
        ASSERT_EQ(replies.size(), 1u);
        EXPECT_EQ(replies[0].first, 0u);
        if (text.empty())
            EXPECT_FALSE(replies[0].second.empty());
        else
            EXPECT_EQ(replies[0].second, text);
        RowChanges changes = before.changesTo(RowSnapshot::take());
        EXPECT_TRUE(changes.empty()) << changes.describe();
    }

    // Runs control handler `name` on `items` for `user` in browser session `session`.
    static LegacyAnswer controlAnswer(const std::string& name, const RequestItems& items, uint32_t user = kAdmin,
                                      uint32_t session = kOpenSession) {
        Envelope envelope;
        envelope->userId = user;
        envelope->browserSessionId = session;
        envelope->setRequestValue(MessageInfo::makeRequestValue(0, 77));
        items.writeTo(envelope.info());
        return callLegacy(name, envelope);
    }
    static Reply control(const std::string& name, const RequestItems& items, uint32_t user = kAdmin,
                         uint32_t session = kOpenSession) {
        return controlAnswer(name, items, user, session).reply;
    }

    // A control request's whole outcome: its answer, the rows it changed and its records.
    static std::string outcome(const LegacyAnswer& answer, const RowChanges& changes) {
        return outcomeText(legacyAnswerText(answer.result, answer.reply), changes);
    }
    struct Ran {
        LegacyAnswer answer;
        std::string outcome;
    };
    // Runs control handler `name` on `items`, with the run's whole outcome.
    static Ran ran(const std::string& name, const RequestItems& items) {
        const RowSnapshot before = RowSnapshot::take();
        Ran ran{controlAnswer(name, items), ""};
        ran.outcome = outcome(ran.answer, before.changesTo(RowSnapshot::take()));
        return ran;
    }
};
