#include "tests/support/ReadFaults.h"

#include "tests/support/ServerDb.h"

namespace {

constexpr const char* kMovedAside = "kz_failing_read";

std::string sqlName(const std::string& name) { return "\"" + name + "\""; }

}  // namespace

FailingRead::FailingRead(const std::string& table, long long fromRowid) : m_table(table) {
    // Each column raises, so a read of any of them fails; the overflow takes the
    // row's rowid, so it is raised as that row is read.
    const std::string failing =
        "CASE WHEN rowid >= " + std::to_string(fromRowid) + " THEN abs(-9223372036854775807 - 1 + 0 * rowid) ELSE ";
    std::string columns;
    for (const std::string& name : column("SELECT name FROM pragma_table_info(?1)", {DbValue(table)}))
        columns += failing + sqlName(name) + " END AS " + sqlName(name) + ", ";
    sql("ALTER TABLE " + sqlName(table) + " RENAME TO " + kMovedAside);
    if (fromRowid == kNoTable) return;
    sql("CREATE VIEW " + sqlName(table) + " AS SELECT " + columns + "rowid AS rowid FROM " + kMovedAside);
    m_view = true;
}

FailingRead::~FailingRead() {
    if (m_view) sql("DROP VIEW " + sqlName(m_table));
    sql(std::string("ALTER TABLE ") + kMovedAside + " RENAME TO " + sqlName(m_table));
}
