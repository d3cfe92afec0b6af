// The statements of the browse road, of the procedure files and of the
// native bodies (traced while each runs on seeded rows) read through
// indexes: no subquery that runs once per row, and no inner loop of a join,
// scans a whole table.

#include "tests/support/BrowseFixture.h"

#include "msg/EVGui.h"
#include "reports/search/ReportsSearchHandlers.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/WholeApp.h"
#include "tools/HJSClock.h"
#include "tools/ToolsHandlers.h"
#include "topology/FirewallDecisions.h"
#include "topology/TopologyHandlers.h"

#include "platform/db/DbConnection.h"
#include "platform/db/DbDatabase.h"
#include "platform/serverdb/ServerDatabase.h"
#include "platform/serverdb/ServerDbTexts.h"
#include "platform/serverdb/ServerProcedures.h"

#include <sqlite3.h>

#include <map>
#include <regex>
#include <set>

namespace query_plan_test {

// The scans of `sql`'s plan that run once per row of something else: a full
// scan inside a correlated subquery ("SUBQUERY > SCAN"), or a table scanned
// in a join after an outer loop ("LOOP > SCAN"). A text that does not
// prepare (a body's temporary table) has no plan here.
std::vector<std::string> perRowScans(sqlite3* db, const std::string& sql) {
    sqlite3_stmt* stmt = nullptr;
    std::vector<std::string> found;
    if (sqlite3_prepare_v2(db, ("EXPLAIN QUERY PLAN " + sql).c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt);
        return found;
    }
    std::map<int, std::pair<int, std::string>> nodes;  // id -> parent, detail
    while (sqlite3_step(stmt) == SQLITE_ROW)
        nodes[sqlite3_column_int(stmt, 0)] = {sqlite3_column_int(stmt, 1),
                                              reinterpret_cast<const char*>(sqlite3_column_text(stmt, 3))};
    sqlite3_finalize(stmt);
    // The subqueries and common tables read as tables of their own, and the
    // names the statement gives them: a scan of one reads no stored table.
    std::set<std::string> materialized;
    for (const auto& [id, node] : nodes)
        for (const char* kind : {"MATERIALIZE ", "CO-ROUTINE "})
            if (node.second.rfind(kind, 0) == 0) materialized.insert(node.second.substr(std::strlen(kind)));
    for (const std::string& name : std::set<std::string>(materialized)) {
        const std::regex alias("\\b" + name + "\\s+(?:AS\\s+)?(\\w+)", std::regex::icase);
        for (std::sregex_iterator it(sql.begin(), sql.end(), alias), end; it != end; ++it)
            materialized.insert((*it)[1]);
    }
    auto scanned = [](const std::string& detail) {
        const size_t end = detail.find(' ', 5);
        return detail.substr(5, end == std::string::npos ? std::string::npos : end - 5);
    };
    // An outer loop that may yield many rows: anything but a lookup by key.
    auto manyRows = [](const std::string& detail) {
        return detail.rfind("SCAN ", 0) == 0 ||
               (detail.rfind("SEARCH ", 0) == 0 && detail.find("(rowid=?)") == std::string::npos);
    };
    std::map<int, bool> loopSeen;  // parent -> an outer loop of many rows came first
    for (const auto& [id, node] : nodes) {
        const std::string& detail = node.second;
        const bool scan = detail.rfind("SCAN ", 0) == 0 && detail != "SCAN CONSTANT ROW" &&
                          detail.find("VIRTUAL TABLE") == std::string::npos &&
                          detail.find("(subquery-") == std::string::npos && !materialized.count(scanned(detail));
        if (scan && loopSeen[node.first]) found.push_back("LOOP > " + detail);
        if (manyRows(detail)) loopSeen[node.first] = true;
        if (!scan) continue;
        // The nearest subquery above the scan decides how often it runs.
        for (int parent = node.first; nodes.count(parent); parent = nodes[parent].first) {
            const std::string& above = nodes[parent].second;
            if (above.find("SUBQUERY") == std::string::npos) continue;
            if (above.rfind("CORRELATED", 0) == 0) found.push_back(above + " > " + detail);
            break;
        }
    }
    return found;
}

class QueryPlan : public BrowseFixture {
protected:
    void SetUp() override {
        BrowseFixture::SetUp();
        std::string error;
        db = DbDatabase::threadConnection(&error)->handle();
        sqlite3_trace_v2(
            db, SQLITE_TRACE_STMT,
            [](unsigned, void* self, void* stmt, void* text) {
                // The statements themselves (one may open with a comment), not the
                // "-- TRIGGER" notes of the triggers they fire.
                const char* sql = static_cast<const char*>(text);
                if (std::strcmp(sql, sqlite3_sql(static_cast<sqlite3_stmt*>(stmt))) == 0)
                    static_cast<QueryPlan*>(self)->statements.insert(sql);
                return 0;
            },
            this);
    }
    void TearDown() override {
        stopTracing();
        BrowseFixture::TearDown();
    }
    void stopTracing() { sqlite3_trace_v2(db, 0, nullptr, nullptr); }

    // Fails the test on each per-row scan of a traced statement.
    void checkTraced() {
        for (const std::string& sql : statements)
            for (const std::string& scan : perRowScans(db, sql)) ADD_FAILURE() << scan << "\n  in: " << sql;
    }
    // Fails the test on each scan of `statement`'s plan other than those
    // `allowed` lets through.
    void expectNoScan(const std::string& statement,
                      bool (*allowed)(const std::string& detail, const std::string& statement) = nullptr) {
        sqlite3_stmt* stmt = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db, ("EXPLAIN QUERY PLAN " + statement).c_str(), -1, &stmt, nullptr), SQLITE_OK);
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            const std::string detail = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 3));
            if (allowed && allowed(detail, statement)) continue;
            EXPECT_EQ(detail.rfind("SCAN ", 0), std::string::npos) << detail << "\n  in: " << statement;
        }
        sqlite3_finalize(stmt);
    }
    // expectNoScan on each traced statement that holds `fragment`; how many.
    size_t expectNoScanWhere(const std::string& fragment) {
        size_t found = 0;
        for (const std::string& statement : statements)
            if (statement.find(fragment) != std::string::npos) {
                ++found;
                expectNoScan(statement);
            }
        return found;
    }
    // Runs the body of `name`, reading its rows, inside a savepoint that is rolled back.
    void runBody(const std::string& name, const std::vector<DbValue>& args) {
        std::string error;
        DbConnection* connection = DbDatabase::threadConnection(&error);
        ASSERT_TRUE(connection) << error;
        ASSERT_EQ(connection->execute("SAVEPOINT plan", {}), 0);
        std::unique_ptr<DbResult> result;
        try {
            if (ServerProcedures::run(*connection, name, args, &result, &error) == 0)
                while (result->next() == 0) {}
        } catch (const std::exception&) {  // a body that takes more arguments
        }
        result.reset();
        connection->execute("ROLLBACK TO plan", {});
        connection->execute("RELEASE plan", {});
    }

    sqlite3* db = nullptr;
    std::set<std::string> statements;
};

// A body of the test's own whose subquery scans the properties once per client.
ServerProcedureRegistration plantedScan("test_plantedCorrelatedScan", [](ProcedureCall& call, std::string*) {
    return call.query("SELECT c.id, (SELECT COUNT(*) FROM APP_ClientProp p WHERE p.attrVal = c.name) FROM APP_Client c",
                      {}, &call.result);
});

// The list and rights bodies with the inputs their callers give, for the
// administrator and for Alice, and every other native body with zeros.
std::vector<std::pair<std::string, std::vector<DbValue>>> nativeCalls(uint32_t user) {
    const std::string clients = "<App_ClientList><clientList val=\"5\"/><clientList val=\"6\"/></App_ClientList>";
    std::vector<std::pair<std::string, std::vector<DbValue>>> calls = {
        {"getclientlistAndInitialProps", {user, 0, 0, 0, 0, 1, 0, -1}},
        {"getClientNameList", {user, 2, 0, 1, 1, 0, 0, 0, 0}},
        {"getClientProps", {2, 5, user}},
        {"GetClientListForUAConfig", {user}},
        {"GetAssociatedAndQualifiedClientsForUA", {user, 5}},
        {"AppGetCloudAppsPseudoClients", {3, user, 0x280000}},
        {"sec_getJovObjectsForUserWrapper", {user, 3, 0, 1}},
        {"sec_getJovObjectsForUserWrapper", {user, 7, 0, 1}},
        {"sec_getClientListDontHaveCap", {user, 2, clients}},
        {"AppClientList", {33, user, 0, 1}},
        {"AppGetUsersToMigrateToAD", {user, -1}},
        {"sec_sharingGetUsersAndGroupsList",
         {"<GuiServer_GetAllUsersAndGroupsListRequest><header><user id=\"" + std::to_string(user) +
          "\" /></header></GuiServer_GetAllUsersAndGroupsListRequest>"}},
        {"sec_sharingGetUserAndGroupListSharingCap",
         {user, "<GuiServer_GetUsersAndGroupsForSharingRequest entityType=\"3\" entityId=\"6\" />"}},
        {"sec_sharingUpdateCapabilitesAndAssociations",
         {user,
          "<GuiServer_UpdateUsersAndGroupsForSharingRequest entityType=\"3\" entityId=\"6\"><shares "
          "capabilities=\"2\"><user id=\"10\" /></shares></GuiServer_UpdateUsersAndGroupsForSharingRequest>"}},
        {"DbXMLStoragePolicySummary", {"<EVGui_StoragePolicySummaryReq storagePolicyId=\"1\"/>", 0}},
        {"DbXMLStoragePolicyJobsSummary", {"<EVGui_StoragePolicyJobsSummaryReq storagePolicyId=\"1\"/>"}},
        {"DbXMLRepMagneticLibSummary", {"<EVGui_LibrarySummaryReq libraryId=\"1\"/>"}},
        {"DbXMLRepMagneticLibJobsSummary", {"<EVGui_LibrarySummaryReq libraryId=\"1\"/>"}},
        {"DbXMLRepMagneticLibDataWrittenHistory", {"<EVGui_LibrarySummaryDataWrittenHistoryReq libraryId=\"1\"/>"}},
        {"DbXMLRepTapeLibSummary", {"<EVGui_TapeLibrarySummaryReq libraryId=\"1\"/>"}},
        {"DbXMLRepSILOSummary", {"<EVGui_SILOSummaryReq/>"}},
        {"DbXMLRepAuxCopyJobSummary", {"<EVGui_ActiveAuxiliaryCopyJobReq/>"}},
        {"AppGettingStartedInfo", {"<App_GetTOVRAGettingStartedInfoReq/>", user, 0}},
        {"APPGetDAGProxyClients",
         {"<App_GetDAGProxyClientsReq><processinginstructioninfo><user id=\"" + std::to_string(user) +
          "\" /></processinginstructioninfo><dagClient clientId=\"6\" /></App_GetDAGProxyClientsReq>"}},
    };
    for (const std::string& name : ServerProcedures::nativeNames())
        if (name != "test_plantedcorrelatedscan") calls.push_back({name, std::vector<DbValue>(16, DbValue(0))});
    return calls;
}

TEST_F(QueryPlan, TheBrowseRoadScansNoTableOncePerRow) {
    clientProperty(5, "Version Info", "9.0.0(BUILD84)");
    for (uint32_t user : {kAdmin, kAlice}) {
        request("onMsgGetHalvorns", {0, 0, 0}, user);
        request("onMsgGetHalvorns", {0, 3, 0}, user);
        request("onMsgGetClients", {0, 0, 0, 0, 0, 0, 0, 0}, user, kOpenSession, kChildrenAndProperties);
        request("onMsgGetClients", {0, 9999, 3, 0, 0, 0, 0, 0}, user);
        request("onMsgGetClients", {0, 0, 3, 0, 4, 0, 0, 0}, user);
        request("onMsgGetClients", {0, 1, 2, 0, 0, 0, 0, 0}, user);
        request("onMsgGetAppTypes", {0, 5, 0, 0, 0}, user, kOpenSession, kChildrenAndProperties);
        request("onMsgGetInstances", {0, 5, 80, 0, 0, 0, 0}, user, kOpenSession, kChildrenAndProperties);
        request("onMsgGetBackupSets", {0, 5, 80, 11, 0, 0, 0}, user, kOpenSession, kChildrenAndProperties);
        request("onMsgGetHalvornProperties", {0}, user);
    }
    stopTracing();
    ASSERT_GT(statements.size(), 20u);
    checkTraced();
}

TEST_F(QueryPlan, ProcedureBodiesScanNoTableOncePerRow) {
    stopTracing();
    size_t bodies = 0;
    for (const ServerDbText& entry : embeddedProcedures()) {
        const std::string body(entry.text);
        ++bodies;
        // One statement at a time, as the body runs them.
        const char* rest = body.c_str();
        while (*rest) {
            sqlite3_stmt* stmt = nullptr;
            const char* tail = nullptr;
            if (sqlite3_prepare_v2(db, rest, -1, &stmt, &tail) != SQLITE_OK || !tail) {
                sqlite3_finalize(stmt);
                break;
            }
            const std::string sql = stmt ? sqlite3_sql(stmt) : "";
            sqlite3_finalize(stmt);
            if (!sql.empty())
                for (const std::string& scan : perRowScans(db, sql))
                    ADD_FAILURE() << entry.name << ": " << scan << "\n  in: " << sql;
            if (tail == rest) break;
            rest = tail;
        }
    }
    EXPECT_GT(bodies, 0u);
}

TEST_F(QueryPlan, NativeBodiesScanNoTableOncePerRow) {
    sql("INSERT INTO PatchUpdateAgentInfo (clientId, isDeleted, SWSharePath) VALUES (5, 0, 'share')");
    sql("INSERT INTO UMUserandGroupEntityAssociation (userId, capabilities, entityType, objectId) "
        "VALUES (10, 2, 2009, 6)");
    sql("INSERT INTO archGroup (id, name) VALUES (1, 'gold')");
    sql("INSERT INTO MMLibrary (LibraryId, AliasName) VALUES (1, 'disks')");
    for (uint32_t user : {kAdmin, kAlice})
        for (const auto& [name, args] : nativeCalls(user)) runBody(name, args);
    stopTracing();
    ASSERT_GT(statements.size(), 20u);
    checkTraced();
}

// The firewall decisions ask the owner's rows of four tables per client,
// and of five tables in one statement per group or for the list of groups:
// each read of an owner's rows searches an index on the owner column; only
// the list reads its groups' own table whole.
TEST_F(QueryPlan, TheFirewallDecisionsSearchByOwner) {
    sql("INSERT INTO APP_ClientGroup (id, name) VALUES (20, 'one'), (21, 'two')");
    sql("INSERT INTO APP_ClientGroupAssoc (clientGroupId, clientId) VALUES (20, 5), (21, 5)");
    WholeApp whole;
    TopologyHandlers& manager = TopologyHandlers::of(whole.app());
    manager.isClientFirewallSet(5);
    manager.isClientGroupFirewallSet(21);
    std::vector<FirewalledGroup> groups;
    EXPECT_TRUE(firewalledClientGroups("QueryPlan", groups));
    stopTracing();
    size_t reads = 0;
    for (const std::string& statement : statements) {
        if (statement.find("WHERE clientId = ?1") == std::string::npos &&
            statement.find("WHERE clientGroupId = ?1") == std::string::npos &&
            statement.find("WHERE clientGroupId = g.id") == std::string::npos)
            continue;
        ++reads;
        expectNoScan(statement, [](const std::string& detail, const std::string& sql) {
            return detail == "SCAN CONSTANT ROW" ||
                   (detail == "SCAN g" && sql.find("FROM APP_ClientGroup g") != std::string::npos);
        });
    }
    // Distinct texts: four client tables, the memberships, the group decision and the list.
    EXPECT_EQ(reads, 7u);
}

// The proxy candidates' subqueries search the clients' rows by index, in
// every branch of the condition.
TEST_F(QueryPlan, TheProxyCandidatesSearchByClient) {
    EVGui::RegisterSubsystem();
    Envelope envelope;
    const struct {
        unsigned long appType, clientId;
        int kind;
    } asks[] = {{106, 5, 6}, {106, 5, 1}, {106, 5, 0}, {135, 5, 0}, {80, 5, 0}, {81, 5, 3}, {1, 0, 0}};
    for (uint32_t user : {kAdmin, kAlice})
        for (const auto& ask : asks) {
            EVGui::GetProxyHostReq request;
            request.setint64(EVGui::GetProxyHostReqFields::appTypeId, ask.appType);
            request.setint64(EVGui::GetProxyHostReqFields::clientId, ask.clientId);
            request.setint64(EVGui::GetProxyHostReqFields::requestKind, ask.kind);
            envelope->userId = user;
            callXml("onMsgGetProxyHost", request, envelope);
        }
    stopTracing();
    size_t candidateQueries = 0;
    for (const std::string& statement : statements)
        candidateQueries += statement.find("APP_Platform P") != std::string::npos;
    EXPECT_GE(candidateQueries, 5u);
    checkTraced();
}

// An index server's property rows are read and changed through the
// property tables' index, whatever other components hold.
TEST_F(QueryPlan, TheIndexServerPropertiesSearchByComponent) {
    WholeApp whole;
    ReportsSearchHandlers& manager = ReportsSearchHandlers::of(whole.app());
    std::string text;
    long number = 0;
    manager.insertComponentProp(7, 1027, "", 2048);
    manager.getComponentProp(7, 1027, text, number);
    manager.updateComponentProp(7, 1027, "", 4096);
    stopTracing();
    EXPECT_GE(expectNoScanWhere("propertyTypeId"), 3u);
}

// The log-monitoring node list reads the clouds' rows and their node rows
// by index, not the whole property table of every component.
TEST_F(QueryPlan, TheLogMonitoringNodesSearchTheirCloudsRows) {
    Envelope envelope;
    envelope->userId = kAdmin;
    EXPECT_EQ(callXml("getLMEnabledNodes", EVGui::GetLMCloudNodeReq(), envelope).result, 0);
    stopTracing();
    EXPECT_EQ(expectNoScanWhere("stringval = 'LM 1.0'"), 1u);
}

// The registered Halvorns (the plain list and a router's) and the search
// clouds with their servers read their rows through indexes.
TEST_F(QueryPlan, TheRegisteredHalvornsAndSearchCloudsScanNoTableOncePerRow) {
    EVGui::RegisterSubsystem();
    Envelope envelope;
    envelope->userId = kAdmin;
    for (long long router : {0, 1}) {
        EVGui::Fk2GetRegHalvornsReq request;
        request.setint64(EVGui::Fk2GetRegHalvornsReqFields::isRouter, router);
        callXml("onMsgGetRegHalvornsFk2", request, envelope);
    }
    EXPECT_EQ(callXml("lookupFASTClouds", EVGui::FASTCloudListReq(), envelope).result, 0);
    EVGui::FASTCloudServersReq servers;
    servers.setint64(EVGui::FASTCloudServersReqFields::cloudId, 1);
    callXml("lookupFASTCloudServers", servers, envelope);
    stopTracing();
    size_t listQueries = 0;
    for (const std::string& statement : statements)
        listQueries += statement.find("APP_HalvornProp r") != std::string::npos ||
                       statement.find("json_each(?1)) AND propertyTypeId = ?2") != std::string::npos;
    EXPECT_EQ(listQueries, 2u);
    checkTraced();
}

// The laptop change-row job reads and changes its rows through their
// indexes: none of its statements scans a table, however many rows wait.
TEST_F(QueryPlan, TheTriggerJobSearchesItsRowsByIndex) {
    sql("INSERT INTO APP_HJSLaptopClient (clientId, offline, syncState, syncTime) VALUES (5, 0, 2, 10), (6, 1, 0, 0)");
    sql("INSERT INTO APP_HJSTriggerRow (clientId, token, changeTime) VALUES (5, 4, 10), (6, 4, 10), (6, 4, 11)");
    // A clock of its own, so that this call consolidates whatever ran before.
    const HJSClock previous = setHJSClock(+[]() -> long long { return 2100000000; });
    statements.clear();
    EXPECT_EQ(ToolsHandlers::of(WholeApp().app()).HJSTriggerToWorkQueueHandler(), 0);
    setHJSClock(previous);
    stopTracing();
    // The move's insert and delete, the sync check's read and update, the consolidation.
    EXPECT_EQ(expectNoScanWhere("APP_HJS"), 5u);
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_WorkQueue"), 1);
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_HJSTriggerRow"), 1);
}

TEST_F(QueryPlan, APlantedScanInANativeBodyIsFound) {
    runBody("test_plantedCorrelatedScan", {});
    stopTracing();
    std::vector<std::string> scans;
    for (const std::string& sql : statements)
        for (const std::string& scan : perRowScans(db, sql)) scans.push_back(scan);
    ASSERT_EQ(scans.size(), 1u);
    EXPECT_EQ(scans[0], "CORRELATED SCALAR SUBQUERY 1 > SCAN p");
}

}  // namespace query_plan_test
