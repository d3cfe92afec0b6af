#include "platform/entity/KZClientGroup.h"

#include "platform/db/DbSql.h"
#include "platform/entity/EntityStatus.h"

#include <ctime>
#include <vector>

int KZClientGroup::lookup(void* tran) {
    std::vector<DbRow> rows;
    if (long status = dbQuery(static_cast<DBtran*>(tran), "SELECT id FROM APP_ClientGroup WHERE id = ?1", {m_id}, &rows,
                              &m_error))
        return static_cast<int>(status);
    if (!rows.empty()) return kEntityOk;
    m_error = "the client group " + std::to_string(m_id) + " does not exist";
    return kEntityNotFound;
}

int KZClientGroup::getName(std::string& name, void* tran) {
    std::vector<DbRow> rows;
    if (long status = dbQuery(static_cast<DBtran*>(tran), "SELECT name FROM APP_ClientGroup WHERE id = ?1", {m_id},
                              &rows, &m_error))
        return static_cast<int>(status);
    if (rows.empty()) {
        m_error = "the client group " + std::to_string(m_id) + " does not exist";
        return kEntityNotFound;
    }
    name = rows[0][0].asText();
    return kEntityOk;
}

int KZClientGroup::update(void* tran) {
    if (!m_unsetAssociation) return kEntityOk;
    if (long status = dbExecute(static_cast<DBtran*>(tran),
                                "UPDATE APP_ClientGroupProp SET modified = ?3 WHERE componentNameId = ?1 "
                                "AND attrName = ?2 AND modified = 0",
                                {m_id, kEDCInstanceAssociation, static_cast<long long>(std::time(nullptr))}, &m_error))
        return static_cast<int>(status);
    m_unsetAssociation = false;
    return kEntityOk;
}
