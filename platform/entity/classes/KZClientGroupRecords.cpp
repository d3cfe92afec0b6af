// The rows of other tables that hang on a client group: its dependencies,
// component properties, policy and user associations, members and the
// settings the group read adds.

#include "platform/db/DBtran.h"
#include "platform/db/DbSql.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/classes/KZClientGroup.h"

namespace {

DBtran* asTran(void* tran) { return static_cast<DBtran*>(tran); }

constexpr int kClientGroupEntityType = 28;
constexpr int kClientGroupComponent = 8;
constexpr int kUserAssociationEntityType = 2572;
constexpr unsigned long kHtmlDescription = 3311;
constexpr int kNumberType = 2;
constexpr int kNoRow = 100;

}  // namespace

int KZClientGroup::getDependentGroupNames(std::vector<std::string>& names, void* tran) {
    std::vector<DbRow> rows;
    if (long status = dbQuery(asTran(tran),
                              "SELECT ifnull(G.name, '') FROM App_SCGClientGroupDependency D LEFT JOIN "
                              "APP_ClientGroup G ON G.id = D.ownerGrpId WHERE D.associatedGrpId = ?1 ORDER BY D.rowid",
                              {m_id}, &rows, &m_error))
        return static_cast<int>(status);
    names.clear();
    for (const DbRow& row : rows) names.push_back(row[0].asText());
    return kEntityOk;
}

int KZClientGroup::getComponentNumber(unsigned long property, bool& stored, long long& value, void* tran) {
    std::vector<DbRow> rows;
    if (long status = dbQuery(asTran(tran),
                              "SELECT longVal FROM APP_ComponentProp WHERE componentType = ?1 AND componentId = ?2 AND "
                              "propertyTypeId = ?3 AND modified = 0 ORDER BY id LIMIT 1",
                              {kClientGroupComponent, m_id, property}, &rows, &m_error))
        return static_cast<int>(status);
    stored = !rows.empty();
    value = stored ? rows[0][0].asInt64() : 0;
    return kEntityOk;
}

int KZClientGroup::getSubclientPolicyIds(std::vector<long long>& ids, void* tran) {
    std::vector<DbRow> rows;
    if (long status = dbQuery(asTran(tran),
                              "SELECT scpId FROM APP_SubclientPolicyAssoc WHERE entityType = ?1 AND entityId = ?2 "
                              "ORDER BY id",
                              {kClientGroupEntityType, m_id}, &rows, &m_error))
        return static_cast<int>(status);
    ids.clear();
    for (const DbRow& row : rows) ids.push_back(row[0].asInt64());
    return kEntityOk;
}

int KZClientGroup::setHtmlDescription(bool html, void* tran) {
    if (int status = removeHtmlDescription(tran); status != kEntityOk && status != kNoRow) return status;
    return static_cast<int>(dbExecute(asTran(tran),
                                      "INSERT INTO APP_ComponentProp (componentType, componentId, propertyTypeId, "
                                      "dataType, longVal, longlongVal, modified) VALUES (?1, ?2, ?3, ?4, ?5, 0, 0)",
                                      {kClientGroupComponent, m_id, kHtmlDescription, kNumberType, html ? 1 : 0},
                                      &m_error));
}

int KZClientGroup::removeHtmlDescription(void* tran) {
    std::vector<DbRow> rows;
    const std::vector<DbValue> key{kClientGroupComponent, m_id, kHtmlDescription};
    const char* const where = "componentType = ?1 AND componentId = ?2 AND propertyTypeId = ?3";
    if (long status = dbQuery(asTran(tran), std::string("SELECT COUNT(*) FROM APP_ComponentProp WHERE ") + where, key,
                              &rows, &m_error))
        return static_cast<int>(status);
    if (rows.empty() || rows[0][0].asInt64() == 0) return kNoRow;
    return static_cast<int>(
        dbExecute(asTran(tran), std::string("DELETE FROM APP_ComponentProp WHERE ") + where, key, &m_error));
}

int KZClientGroup::removeAllClients(void* tran) {
    return static_cast<int>(
        dbExecute(asTran(tran), "DELETE FROM APP_ClientGroupAssoc WHERE clientGroupId = ?1", {m_id}, &m_error));
}

int KZClientGroup::setCreator(unsigned long userId, void* tran) {
    return static_cast<int>(
        dbExecute(asTran(tran), "UPDATE APP_ClientGroup SET userid = ?1 WHERE id = ?2", {userId, m_id}, &m_error));
}

int KZClientGroup::removeUserAssociations(void* tran) {
    return static_cast<int>(dbExecute(asTran(tran),
                                      "DELETE FROM UMUserandGroupEntityAssociation WHERE entityType = ?1 AND "
                                      "objectId = ?2",
                                      {kUserAssociationEntityType, m_id}, &m_error));
}

int KZClientGroup::readStoredSettings(StoredSettings& settings, void* tran) {
    DBtran* work = asTran(tran);
    const std::vector<DbValue> group{m_id};
    long status = dbQuery(work,
                          "SELECT propertyTypeId, longVal, longlongVal, ifnull(stringVal, '') FROM APP_ComponentProp "
                          "WHERE componentType = 8 AND componentId = ?1 AND modified = 0 ORDER BY id",
                          group, &settings.properties, &m_error);
    if (status == 0)
        status = dbQuery(work,
                         "SELECT userId, groupId, roleId FROM UMRoleAssociations WHERE clientGroupId = ?1 AND "
                         "clientId = 0 ORDER BY userId, groupId, roleId",
                         group, &settings.roles, &m_error);
    if (status == 0)
        status = dbQuery(work,
                         "SELECT value FROM APP_AdvanceSettings WHERE entityId = ?1 AND entityType = 28 AND keyName = "
                         "'Region Id' AND deleted = 0",
                         group, &settings.region, &m_error);
    if (status == 0)
        status =
            dbQuery(work,
                    "SELECT attrName, attrVal FROM APP_ClientGroupProp WHERE componentNameId = ?1 AND modified = 0 "
                    "ORDER BY id",
                    group, &settings.namedProperties, &m_error);
    return static_cast<int>(status);
}
