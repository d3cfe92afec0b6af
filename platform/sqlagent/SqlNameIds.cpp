// The numbers of the SQL backup catalogue's names.

#include "platform/db/DbSql.h"
#include "platform/sqlagent/CSQLServerDll.h"

#include <vector>

long CSQLServerDll::getSqlNameId(const std::string& name, int type) {
    m_error.clear();
    std::vector<DbRow> rows;
    if (dbQuery(nullptr, "SELECT id FROM sqlNames2 WHERE name = ?1 AND type = ?2 ORDER BY id LIMIT 1",
                {name, static_cast<long long>(type)}, &rows, &m_error) != 0)
        return -1;
    return rows.empty() ? 0 : static_cast<long>(rows.front()[0].asInt64());
}
