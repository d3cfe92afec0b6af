// The SQL Server agents' legacy entries called without a request: each
// answers 0 (false for the restore browse), sends nothing and writes
// nothing.

#include "agents/sqlserver/AgentsSqlserverHandlers.h"
#include "tests/support/Outcome.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/ServerDb.h"
#include "tests/support/WholeApp.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace sql_missing_request_test {

// Calls the SQL Server agents' legacy handlers directly with null pointers and compares each
// answer, with the changes it left behind, as one text. A table pairs the name of a handler with a
// lambda, so handlers of one or two arguments and of different result types run through the same
// loop.
class SqlMissingRequestTest : public ServerDbTest {};

TEST_F(SqlMissingRequestTest, EachEntryRefusesARequestThatIsNotThere) {
    WholeApp whole;
    AgentsSqlserverHandlers& manager = AgentsSqlserverHandlers::of(whole.app());
    // The common type is a function giving long, so the bool of onMsgSQL61Browse is turned into 1
    // or 0 by hand, and its false then reads as the same "answer: 0" as the others.
    const std::vector<std::pair<const char*, std::function<long()>>> entries = {
        {"onMsgSQLBrowse", [&] { return manager.onMsgSQLBrowse(nullptr); }},
        {"onMsgSQLFiles", [&] { return manager.onMsgSQLFiles(nullptr); }},
        {"onMsgCheckForSQLMaster", [&] { return manager.onMsgCheckForSQLMaster(nullptr); }},
        {"onMsgGetSQLUnConfiguredDatabases2", [&] { return manager.onMsgGetSQLUnConfiguredDatabases2(nullptr); }},
        {"onMsgGetSQLDatabaseState", [&] { return manager.onMsgGetSQLDatabaseState(nullptr); }},
        {"onMsgGetSQLSystemDatabases", [&] { return manager.onMsgGetSQLSystemDatabases(nullptr); }},
        {"onMsgGetSQLDatabaseContents", [&] { return manager.onMsgGetSQLDatabaseContents(nullptr); }},
        {"onMsgSetSQLAppTypeProperties", [&] { return manager.onMsgSetSQLAppTypeProperties(nullptr, nullptr); }},
        {"onMsgSetSQLBackupSetProperties", [&] { return manager.onMsgSetSQLBackupSetProperties(nullptr, nullptr); }},
        {"onMsgSetSQLInstanceProperties", [&] { return manager.onMsgSetSQLInstanceProperties(nullptr, nullptr); }},
        {"onMsgSetSQLSubClientProperties", [&] { return manager.onMsgSetSQLSubClientProperties(nullptr, nullptr); }},
        {"onMsgSQL61Browse", [&] { return manager.onMsgSQL61Browse(nullptr) ? 1L : 0L; }},
    };
    for (const auto& [name, entry] : entries) {
        SCOPED_TRACE(name);
        // Taken anew for each entry, so that a row written by one handler is reported under its
        // own name and not under those that run after it.
        const RowSnapshot before = RowSnapshot::take();
        const long result = entry();
        EXPECT_EQ(outcomeText("answer: " + std::to_string(result) + "\n", before.changesTo(RowSnapshot::take())),
                  "answer: 0\nrows: none\nrecords: none\n");
    }
}

}  // namespace sql_missing_request_test
