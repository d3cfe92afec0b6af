// The statements of the browse road and the procedure bodies read through
// indexes: no subquery that runs once per row scans a whole table.

#include "tests/support/BrowseFixture.h"

#include "platform/db/DbConnection.h"
#include "platform/db/DbDatabase.h"
#include "platform/serverdb/ServerDbTexts.h"

#include <sqlite3.h>

#include <map>
#include <set>

namespace query_plan_test {

// The full scans inside correlated subqueries of `sql`'s plan, as "SUBQUERY > SCAN"
// lines; a text that does not prepare (a body's temporary table) has no plan here.
std::vector<std::string> scansInCorrelatedSubqueries(sqlite3* db, const std::string& sql) {
    sqlite3_stmt* stmt = nullptr;
    std::vector<std::string> found;
    // EXPLAIN QUERY PLAN compiles the statement without running it, so parameters may stay
    // unbound. Finalizing the null statement that a failed prepare leaves is a no-op.
    if (sqlite3_prepare_v2(db, ("EXPLAIN QUERY PLAN " + sql).c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt);
        return found;
    }
    // The plan comes as a tree: column 0 is the node's id, 1 its parent and 3 the detail text. The
    // text is copied into a std::string because SQLite may release it at the next step.
    std::map<int, std::pair<int, std::string>> nodes;  // id -> parent, detail
    while (sqlite3_step(stmt) == SQLITE_ROW)
        nodes[sqlite3_column_int(stmt, 0)] = {sqlite3_column_int(stmt, 1),
                                              reinterpret_cast<const char*>(sqlite3_column_text(stmt, 3))};
    sqlite3_finalize(stmt);
    for (const auto& [id, node] : nodes) {
        const std::string& detail = node.second;
        // Lookups through an index start with "SEARCH" and are passed over here; a constant row
        // reads no table.
        if (detail.rfind("SCAN ", 0) != 0 || detail == "SCAN CONSTANT ROW" ||
            detail.find("VIRTUAL TABLE") != std::string::npos)
            continue;
        // The nearest subquery above the scan decides how often it runs.
        for (int parent = node.first; nodes.count(parent); parent = nodes[parent].first) {
            const std::string& above = nodes[parent].second;
            // Climbs past nodes that are no subquery. Top rows have parent 0, which is no id in
            // the map, so the walk ends there.
            if (above.find("SUBQUERY") == std::string::npos) continue;
            // "CORRELATED SCALAR SUBQUERY 2" is recorded; a plain "SCALAR SUBQUERY 2" runs once,
            // so the walk stops without a finding.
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
        // Installed after the base set-up, so its statements are not collected. SQLite hands the
        // callback the unexpanded SQL, or for a trigger a text that starts with "--", which is
        // left out.
        sqlite3_trace_v2(
            db, SQLITE_TRACE_STMT,
            [](unsigned, void* self, void*, void* text) {
                const char* sql = static_cast<const char*>(text);
                if (std::strncmp(sql, "--", 2) != 0) static_cast<QueryPlan*>(self)->statements.insert(sql);
                return 0;
            },
            this);
    }
    void TearDown() override {
        // The callback holds this fixture's address, so it is removed before the base teardown.
        stopTracing();
        BrowseFixture::TearDown();
    }
    void stopTracing() { sqlite3_trace_v2(db, 0, nullptr, nullptr); }

    sqlite3* db = nullptr;
    std::set<std::string> statements;
};

TEST_F(QueryPlan, TheBrowseRoadScansNoTableOncePerRow) {
    clientProperty(5, "Version Info", "9.0.0(BUILD84)");
    for (uint32_t user : {kAdmin, kAlice}) {
        request("onMsgGetHalvorns", {0, 0, 0}, user);
        request("onMsgGetHalvorns", {0, 3, 0}, user);
        request("onMsgGetClients", {0, 0, 0, 0, 0, 0, 0, 0}, user, kOpenSession, true, true);
        request("onMsgGetClients", {0, 9999, 3, 0, 0, 0, 0, 0}, user);
        request("onMsgGetClients", {0, 0, 3, 0, 4, 0, 0, 0}, user);
        request("onMsgGetClients", {0, 1, 2, 0, 0, 0, 0, 0}, user);
        request("onMsgGetAppTypes", {0, 5, 0, 0, 0}, user, kOpenSession, true, true);
        request("onMsgGetInstances", {0, 5, 80, 0, 0, 0, 0}, user, kOpenSession, true, true);
        request("onMsgGetBackupSets", {0, 5, 80, 11, 0, 0, 0}, user, kOpenSession, true, true);
        request("onMsgGetHalvornProperties", {0}, user);
    }
    // The plans below run on the same connection; still traced, they would be added to the set
    // being walked.
    stopTracing();
    // With few or no statements collected, the loop would pass without checking anything.
    ASSERT_GT(statements.size(), 20u);
    for (const std::string& sql : statements)
        for (const std::string& scan : scansInCorrelatedSubqueries(db, sql)) ADD_FAILURE() << scan << "\n  in: " << sql;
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
            // A statement that does not prepare ends the walk of this body, since no later start
            // is known.
            if (sqlite3_prepare_v2(db, rest, -1, &stmt, &tail) != SQLITE_OK || !tail) {
                sqlite3_finalize(stmt);
                break;
            }
            // The text is copied before the statement that owns it is finalized. A tail of blanks
            // or comments prepares to a null statement.
            const std::string sql = stmt ? sqlite3_sql(stmt) : "";
            sqlite3_finalize(stmt);
            if (!sql.empty())
                for (const std::string& scan : scansInCorrelatedSubqueries(db, sql))
                    ADD_FAILURE() << entry.name << ": " << scan << "\n  in: " << sql;
            if (tail == rest) break;
            rest = tail;
        }
    }
    EXPECT_GT(bodies, 0u);
}

}  // namespace query_plan_test
