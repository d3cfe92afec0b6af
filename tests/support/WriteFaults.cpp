#include "tests/support/WriteFaults.h"

#include "platform/db/DbSql.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

const char* const kEvents[] = {"INSERT", "UPDATE", "DELETE"};

void run(const std::string& statement) {
    std::string error;
    EXPECT_EQ(dbExecute(nullptr, statement, {}, &error), 0) << error << "\n" << statement;
}

std::string triggerName(const std::string& table, const char* event) {
    return "temp.kz_failing_" + table + "_" + event;
}

}  // namespace

int writeNumber(FaultAt at, int writes) {
    switch (at) {
    case FaultAt::First: return 1;
    case FaultAt::Middle: return (writes + 1) / 2;
    case FaultAt::Last: return writes;
    }
    return 1;
}

WriteFault WriteFault::at(FaultAt at, const std::string& table, int writes) {
    const char* const names[] = {"the first write of ", "a middle write of ", "the last write of "};
    return {names[static_cast<int>(at)] + table, table, writeNumber(at, writes)};
}

WriteFault WriteFault::heldLock() { return {"a held lock", "", 0}; }

std::vector<WriteFault> writeFaults(const std::string& table, int writes) {
    return {WriteFault::at(FaultAt::First, table, writes), WriteFault::at(FaultAt::Middle, table, writes),
            WriteFault::at(FaultAt::Last, table, writes), WriteFault::heldLock()};
}

FailingWrite::FailingWrite(const std::string& table, int nth) : m_table(table) {
    run("CREATE TEMP TABLE IF NOT EXISTS kz_write_count (tableName TEXT PRIMARY KEY, writes INTEGER)");
    run("INSERT OR REPLACE INTO temp.kz_write_count VALUES ('" + table + "', 0)");
    for (const char* event : kEvents)
        run("CREATE TEMP TRIGGER " + triggerName(table, event).substr(5) + " BEFORE " + event + " ON main.\"" + table +
            "\" BEGIN UPDATE kz_write_count SET writes = writes + 1 WHERE tableName = '" + table +
            "'; SELECT RAISE(ABORT, 'write refused') FROM kz_write_count WHERE tableName = '" + table +
            "' AND writes >= " + std::to_string(nth) + "; END");
}

FailingWrite::~FailingWrite() {
    for (const char* event : kEvents) run("DROP TRIGGER IF EXISTS " + triggerName(m_table, event));
    run("DELETE FROM temp.kz_write_count WHERE tableName = '" + m_table + "'");
}

HeldDatabaseLock::HeldDatabaseLock(const std::string& path) {
    std::vector<DbRow> rows;
    std::string error;
    EXPECT_EQ(dbQuery(nullptr, "PRAGMA busy_timeout", {}, &rows, &error), 0) << error;
    m_wait = rows.empty() ? 0 : rows[0][0].asInt64();
    EXPECT_EQ(dbQuery(nullptr, "PRAGMA busy_timeout = 20", {}, &rows, &error), 0) << error;
    EXPECT_EQ(sqlite3_open_v2(path.c_str(), &m_holder, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(m_holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
}

HeldDatabaseLock::~HeldDatabaseLock() {
    sqlite3_exec(m_holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(m_holder);
    std::vector<DbRow> rows;
    std::string error;
    dbQuery(nullptr, "PRAGMA busy_timeout = " + std::to_string(m_wait), {}, &rows, &error);
}
