#include "platform/entity/KZHalvorn.h"

#include "platform/db/DbSql.h"
#include "platform/entity/EntityStatus.h"

#include <vector>

int KZHalvorn::lookup(void* tran) {
    std::vector<DbRow> rows;
    if (long status =
            dbQuery(static_cast<DBtran*>(tran), "SELECT id FROM APP_Halvorn WHERE id = ?1", {m_id}, &rows, &m_error))
        return static_cast<int>(status);
    if (!rows.empty()) return kEntityOk;
    m_error = "the Halvorn " + std::to_string(m_id) + " does not exist";
    return kEntityNotFound;
}
