/*
 * Makes reads fail on purpose in two ways. FailingRead changes the schema, swapping a table for a
 * view whose rows raise an error, and its destructor swaps them back. DeniedRead leaves the schema
 * alone and hooks one connection: the authorizer counts and refuses reads while a statement is
 * prepared, and the trace callback resets the per-statement state when a statement starts to run.
 */
#include "tests/support/ReadFaults.h"

#include "platform/db/DbConnection.h"
#include "platform/db/DbDatabase.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstring>

namespace {

// The name is the same for every table, so two FailingRead objects cannot be alive on one database
// at once.
constexpr const char* kMovedAside = "kz_failing_read";

std::string sqlName(const std::string& name) { return "\"" + name + "\""; }

}  // namespace

FailingRead::FailingRead(const std::string& table, long long fromRowid) : m_table(table) {
    // Each column raises, so a read of any of them fails; the overflow takes the
    // row's rowid, so it is raised as that row is read.
    const std::string failing =
        "CASE WHEN rowid >= " + std::to_string(fromRowid) + " THEN abs(-9223372036854775807 - 1 + 0 * rowid) ELSE ";
    std::string columns;
    // The column names are read before the rename, while the table still answers to its name.
    for (const std::string& name : column("SELECT name FROM pragma_table_info(?1)", {DbValue(table)}))
        columns += failing + sqlName(name) + " END AS " + sqlName(name) + ", ";
    sql("ALTER TABLE " + sqlName(table) + " RENAME TO " + kMovedAside);
    if (fromRowid == kNoTable) return;
    // A view has no rowid of its own, so it is passed on as a column for statements that name it.
    sql("CREATE VIEW " + sqlName(table) + " AS SELECT " + columns + "rowid AS rowid FROM " + kMovedAside);
    m_view = true;
}

FailingRead::~FailingRead() {
    if (m_view) sql("DROP VIEW " + sqlName(m_table));
    sql(std::string("ALTER TABLE ") + kMovedAside + " RENAME TO " + sqlName(m_table));
}

ReadFault ReadFault::at(FaultAt at, int reads) {
    const char* const names[] = {"the first read", "a middle read", "the last read"};
    return {names[static_cast<int>(at)], faultNumber(at, reads)};
}

DeniedRead::DeniedRead(int nth) : m_nth(nth) {
    std::string error;
    DbConnection* connection = DbDatabase::threadConnection(&error);
    EXPECT_NE(connection, nullptr) << error;
    if (!connection) return;
    m_db = connection->handle();
    sqlite3_trace_v2(m_db, SQLITE_TRACE_STMT, &DeniedRead::started, this);
    expireStatements();
}

DeniedRead::~DeniedRead() {
    if (!m_db) return;
    // Both hooks hold a pointer to this object, so they are removed before it dies.
    sqlite3_trace_v2(m_db, 0, nullptr, nullptr);
    sqlite3_set_authorizer(m_db, nullptr, nullptr);
}

// Setting the authorizer expires every statement of the connection: each is
// prepared again, and so checked, when it next runs.
void DeniedRead::expireStatements() { sqlite3_set_authorizer(m_db, &DeniedRead::authorize, this); }

int DeniedRead::authorize(void* self, int action, const char* table, const char*, const char* schema,
                          const char* inside) {
    auto& denied = *static_cast<DeniedRead*>(self);
    // The first check settles the kind: a top-level SELECT is a read, while an INSERT that draws
    // on a SELECT is not counted.
    if (denied.m_statement == Statement::Unknown)
        denied.m_statement = action == SQLITE_SELECT && !inside ? Statement::Read : Statement::Other;
    if ((action == SQLITE_INSERT || action == SQLITE_UPDATE || action == SQLITE_DELETE) && schema &&
        std::strcmp(schema, "main") == 0 && !isRecordsTable(table))
        denied.m_wrote = true;
    if (denied.m_statement != Statement::Read || denied.m_counted || action != SQLITE_READ || !schema ||
        std::strcmp(schema, "main") != 0 || std::strncmp(table, "sqlite_", 7) == 0)
        return SQLITE_OK;
    // A SELECT can bring a check for each column, so this flag counts it once. With m_nth 2, the
    // first SELECT raises m_reads to 1 and passes, the second reaches 2 and is denied; with 0 the
    // count never matches.
    denied.m_counted = true;
    if (++denied.m_reads != denied.m_nth) return SQLITE_OK;
    denied.m_denied = table;
    return SQLITE_DENY;
}

// A statement starts to run once it is prepared: the next check is of another.
int DeniedRead::started(unsigned, void* self, void*, void*) {
    auto& denied = *static_cast<DeniedRead*>(self);
    denied.m_statement = Statement::Unknown;
    denied.m_counted = false;
    denied.expireStatements();
    return 0;
}
