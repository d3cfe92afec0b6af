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

int KZClientGroup::create(void* tran) {
    DBtran* t = static_cast<DBtran*>(tran);
    std::vector<DbRow> rows;
    if (long status = dbQuery(t, "SELECT id FROM APP_ClientGroup WHERE name = ?1", {m_name}, &rows, &m_error))
        return static_cast<int>(status);
    if (!rows.empty()) {
        m_error = "the client group name \"" + m_name + "\" is taken";
        return kNameTaken;
    }
    const long long now = static_cast<long long>(std::time(nullptr));
    if (long status = dbExecute(t,
                                "INSERT INTO APP_ClientGroup (name, description, userId, origHJId, modified) VALUES "
                                "(?1, ?2, ?3, ?4, ?5)",
                                {m_name, m_description, m_userId, m_origHalvornId, now}, &m_error))
        return static_cast<int>(status);
    rows.clear();
    if (long status = dbQuery(t, "SELECT id FROM APP_ClientGroup WHERE name = ?1", {m_name}, &rows, &m_error))
        return static_cast<int>(status);
    m_id = rows.empty() ? 0 : static_cast<unsigned long>(rows[0][0].asInt64());
    auto property = [&](const char* name, const std::string& value) {
        return dbExecute(t,
                         "INSERT INTO APP_ClientGroupProp (componentNameId, attrName, attrVal, created) VALUES (?1, "
                         "?2, ?3, ?4)",
                         {m_id, name, value, now}, &m_error);
    };
    if (m_edcType != 0)
        if (long status = property(kEDCInstanceType, std::to_string(m_edcType))) return static_cast<int>(status);
    if (m_edcAssociation)
        if (long status = property(kEDCInstanceAssociation, "1")) return static_cast<int>(status);
    return kEntityOk;
}
