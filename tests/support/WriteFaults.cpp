#include "tests/support/WriteFaults.h"

#include "platform/db/DbConnection.h"
#include "platform/db/DbDatabase.h"
#include "platform/db/DbSql.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// The tables a fault of every table counts the writes of.
std::vector<std::string> writtenTables() {
    std::vector<std::string> tables;
    for (const DbRow& row :
         rows("SELECT name FROM main.sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY name"))
        if (!isRecordsTable(row[0].asText())) tables.push_back(row[0].asText());
    return tables;
}

std::string triggerName(int index) { return "kz_failing_write_" + std::to_string(index); }

// Runs `script` on this thread's connection, in one transaction (or in the
// one already open): thousands of triggers are made or dropped at once.
void runOnConnection(const std::string& script) {
    std::string error;
    DbConnection* connection = DbDatabase::threadConnection(&error);
    ASSERT_NE(connection, nullptr) << error;
    sqlite3* db = connection->handle();
    const bool ownTransaction = sqlite3_get_autocommit(db) != 0;
    char* message = nullptr;
    const int rc =
        sqlite3_exec(db, (ownTransaction ? "BEGIN;" + script + "COMMIT;" : script).c_str(), nullptr, nullptr, &message);
    EXPECT_EQ(rc, SQLITE_OK) << (message ? message : "");
    sqlite3_free(message);
}

}  // namespace

int faultNumber(FaultAt at, int count) {
    switch (at) {
    case FaultAt::First: return 1;
    case FaultAt::Middle: return (count + 1) / 2;
    case FaultAt::Last: return count;
    }
    return 1;
}

bool isRecordsTable(const std::string& table) { return table.rfind("Ev", 0) == 0; }

WriteFault WriteFault::at(FaultAt at, const std::string& table, int writes) {
    const char* const names[] = {"the first write", "a middle write", "the last write"};
    return {names[static_cast<int>(at)] + (table.empty() ? "" : " of " + table), table, faultNumber(at, writes)};
}

WriteFault WriteFault::at(FaultAt at, int writes) { return WriteFault::at(at, "", writes); }

WriteFault WriteFault::heldLock() { return {"a held lock", "", 0}; }

WriteFault WriteFault::refusedCommit() { return {"a refused commit", "", -1}; }

std::vector<WriteFault> writeFaults(const std::string& table, int writes) {
    return {WriteFault::at(FaultAt::First, table, writes), WriteFault::at(FaultAt::Middle, table, writes),
            WriteFault::at(FaultAt::Last, table, writes), WriteFault::heldLock()};
}

std::vector<WriteFault> writeFaults(int writes) { return writeFaults("", writes); }

FailingWrite::FailingWrite(const std::string& table, int nth) {
    std::string script =
        "CREATE TEMP TABLE kz_failing_write (writes INTEGER, failing INTEGER);"
        "INSERT INTO temp.kz_failing_write VALUES (0, " +
        std::to_string(nth) + ");";
    for (const std::string& written : table.empty() ? writtenTables() : std::vector<std::string>{table})
        for (const char* event : {"INSERT", "UPDATE", "DELETE"})
            script += "CREATE TEMP TRIGGER " + triggerName(m_triggers++) + " BEFORE " + event + " ON main.\"" +
                      written +
                      "\" BEGIN UPDATE kz_failing_write SET writes = writes + 1; SELECT RAISE(ABORT, 'write refused') "
                      "FROM kz_failing_write WHERE writes >= failing; END;";
    runOnConnection(script);
}

FailingWrite::~FailingWrite() {
    std::string script;
    while (m_triggers > 0) script += "DROP TRIGGER temp." + triggerName(--m_triggers) + ";";
    runOnConnection(script + "DROP TABLE temp.kz_failing_write;");
}

int FailingWrite::writes() const {
    const long long counted = number("SELECT writes FROM temp.kz_failing_write");
    return counted < 0 ? 0 : static_cast<int>(counted);
}

HeldDatabaseLock::HeldDatabaseLock(const std::string& path) {
    m_wait = rows("PRAGMA busy_timeout")[0][0].asInt64();
    rows("PRAGMA busy_timeout = 20");
    EXPECT_EQ(sqlite3_open_v2(path.c_str(), &m_holder, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(m_holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
}

FailingCommit::FailingCommit(int nth) : m_nth(nth) {
    std::string error;
    DbConnection* connection = DbDatabase::threadConnection(&error);
    EXPECT_NE(connection, nullptr) << error;
    if (!connection) return;
    m_db = connection->handle();
    sqlite3_commit_hook(
        m_db,
        [](void* self) {
            auto& failing = *static_cast<FailingCommit*>(self);
            return failing.m_nth == 0 || ++failing.m_commits == failing.m_nth ? 1 : 0;
        },
        this);
}

FailingCommit::~FailingCommit() {
    if (m_db) sqlite3_commit_hook(m_db, nullptr, nullptr);
}

HeldDatabaseLock::~HeldDatabaseLock() {
    sqlite3_exec(m_holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(m_holder);
    rows("PRAGMA busy_timeout = " + std::to_string(m_wait));
}
