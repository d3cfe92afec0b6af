#include "platform/entity/rows/ClientGroupRows.h"

#include "platform/entity/rows/RowQueries.h"

namespace ClientGroupRows {

using namespace RowQueries;

namespace {

constexpr char kGroupColumns[] = "SELECT id, name, description, flag, userId, origHJId FROM APP_ClientGroup ";

constexpr char kPairs[] =
    "SELECT j.key AS position, json_extract(j.value, '$[0]') AS groupId, json_extract(j.value, '$[1]') AS clientId "
    "FROM json_each(?1) j";

}  // namespace

long group(DBtran* tran, unsigned long groupId, std::vector<DbRow>& found, std::string& error) {
    return rows(tran, std::string(kGroupColumns) + "WHERE id = ?1", {groupId}, found, &error);
}

long groupNamed(DBtran* tran, const std::string& name, std::vector<DbRow>& found, std::string& error) {
    return rows(tran, std::string(kGroupColumns) + "WHERE name = ?1 ORDER BY id LIMIT 1", {name}, found, &error);
}

long nameTakenByOther(DBtran* tran, const std::string& name, unsigned long groupId, bool& taken, std::string& error) {
    return any(tran, "SELECT id FROM APP_ClientGroup WHERE name = ?1 AND id != ?2 LIMIT 1", {name, groupId}, taken,
               &error);
}

long addGroup(DBtran* tran, const GroupFields& fields, long long now, std::string& error) {
    return execute(tran,
                   "INSERT INTO APP_ClientGroup (name, description, flag, status, userId, refTime, "
                   "modified, fwPorts, origHJId, GUID) VALUES (?1, ?2, ?3, 0, ?4, ?5, ?5, '', ?6, '')",
                   {fields.name, fields.description, fields.flag, fields.userId, now, fields.origHalvornId}, &error);
}

long updateGroup(DBtran* tran, unsigned long groupId, const GroupFields& fields, long long now, std::string& error) {
    return execute(tran,
                   "UPDATE APP_ClientGroup SET name = ?2, description = ?3, flag = ?4, userId = ?5, "
                   "origHJId = ?6, modified = ?7 WHERE id = ?1",
                   {groupId, fields.name, fields.description, fields.flag, fields.userId, fields.origHalvornId, now},
                   &error);
}

long setCreator(DBtran* tran, unsigned long groupId, unsigned long userId, std::string& error) {
    return execute(tran, "UPDATE APP_ClientGroup SET userid = ?1 WHERE id = ?2", {userId, groupId}, &error);
}

long removeGroup(DBtran* tran, unsigned long groupId, int componentType, std::string& error) {
    static const char* const kRemovals[] = {
        "DELETE FROM APP_ClientGroupAssoc WHERE clientGroupId = ?1",
        "DELETE FROM App_SCGRule WHERE scgId = ?1",
        "DELETE FROM App_SCGClientGroupDependency WHERE ownerGrpId = ?1 OR associatedGrpId = ?1",
        "DELETE FROM APP_ClientGroupProp WHERE componentNameId = ?1",
        "DELETE FROM APP_ComponentProp WHERE componentType = ?2 AND componentId = ?1",
        "DELETE FROM APP_ClientGroup WHERE id = ?1",
    };
    for (const char* sql : kRemovals)
        if (long status = execute(tran, sql, {groupId, componentType}, &error)) return status;
    return 0;
}

long addProperty(DBtran* tran, unsigned long groupId, const std::string& name, const std::string& value,
                 long long created, std::string& error) {
    return execute(tran,
                   "INSERT INTO APP_ClientGroupProp (componentNameId, attrName, attrVal, created) "
                   "VALUES (?1, ?2, ?3, ?4)",
                   {groupId, name, value, created}, &error);
}

long retireProperty(DBtran* tran, unsigned long groupId, const std::string& name, long long modified,
                    std::string& error) {
    return execute(tran,
                   "UPDATE APP_ClientGroupProp SET modified = ?3 WHERE componentNameId = ?1 "
                   "AND attrName = ?2 AND modified = 0",
                   {groupId, name, modified}, &error);
}

long liveProperty(DBtran* tran, unsigned long groupId, const std::string& name, std::vector<DbRow>& found,
                  std::string& error) {
    return rows(tran,
                "SELECT attrVal FROM APP_ClientGroupProp WHERE componentNameId = ?1 AND "
                "attrName = ?2 AND modified = 0 ORDER BY id DESC LIMIT 1",
                {groupId, name}, found, &error);
}

long liveProperties(DBtran* tran, unsigned long groupId, std::vector<DbRow>& found, std::string& error) {
    return rows(tran,
                "SELECT attrName, attrVal FROM APP_ClientGroupProp WHERE componentNameId = ?1 AND modified = 0 "
                "ORDER BY id",
                {groupId}, found, &error);
}

long isCompanyGroup(DBtran* tran, unsigned long groupId, int entityType, bool& found, std::string& error) {
    return any(
        tran,
        "SELECT 1 FROM App_CompanyEntities e WHERE e.entityType = ?2 AND e.entityId = ?1 AND NOT EXISTS (SELECT 1 "
        "FROM UMDSProviders p WHERE p.id = e.companyId AND p.enabled = 0 AND (p.flags & 2) <> 0) LIMIT 1",
        {groupId, entityType}, found, &error);
}

long isPlanGroup(DBtran* tran, unsigned long groupId, int entityType, bool& found, std::string& error) {
    return any(tran, "SELECT 1 FROM App_PlanEntityAssoc WHERE entityType = ?2 AND entityId = ?1 LIMIT 1",
               {groupId, entityType}, found, &error);
}

long dependentGroupNames(DBtran* tran, unsigned long groupId, std::vector<DbRow>& found, std::string& error) {
    return rows(tran,
                "SELECT ifnull(G.name, '') FROM App_SCGClientGroupDependency D LEFT JOIN "
                "APP_ClientGroup G ON G.id = D.ownerGrpId WHERE D.associatedGrpId = ?1 ORDER BY D.rowid",
                {groupId}, found, &error);
}

long subclientPolicies(DBtran* tran, unsigned long groupId, int entityType, std::vector<DbRow>& found,
                       std::string& error) {
    return rows(tran,
                "SELECT scpId FROM APP_SubclientPolicyAssoc WHERE entityType = ?1 AND entityId = ?2 "
                "ORDER BY id",
                {entityType, groupId}, found, &error);
}

long removeUserAssociations(DBtran* tran, unsigned long groupId, int entityType, std::string& error) {
    return execute(tran,
                   "DELETE FROM UMUserandGroupEntityAssociation WHERE entityType = ?1 AND "
                   "objectId = ?2",
                   {entityType, groupId}, &error);
}

long roles(DBtran* tran, unsigned long groupId, std::vector<DbRow>& found, std::string& error) {
    return rows(tran,
                "SELECT userId, groupId, roleId FROM UMRoleAssociations WHERE clientGroupId = ?1 AND "
                "clientId = 0 ORDER BY userId, groupId, roleId",
                {groupId}, found, &error);
}

long region(DBtran* tran, unsigned long groupId, std::vector<DbRow>& found, std::string& error) {
    return rows(tran,
                "SELECT value FROM APP_AdvanceSettings WHERE entityId = ?1 AND entityType = 28 AND keyName = "
                "'Region Id' AND deleted = 0",
                {groupId}, found, &error);
}

long members(DBtran* tran, unsigned long groupId, std::vector<DbRow>& found, std::string& error) {
    return rows(tran,
                "SELECT c.id, c.name FROM APP_ClientGroupAssoc a JOIN APP_Client c ON c.id = a.clientId "
                "WHERE a.clientGroupId = ?1 GROUP BY c.id ORDER BY c.id",
                {groupId}, found, &error);
}

long groupsOf(DBtran* tran, unsigned long clientId, std::vector<DbRow>& found, std::string& error) {
    return rows(tran,
                "SELECT g.id, g.name FROM APP_ClientGroupAssoc a JOIN APP_ClientGroup g ON g.id = a.clientGroupId "
                "WHERE a.clientId = ?1 GROUP BY g.id ORDER BY g.id",
                {clientId}, found, &error);
}

long removeMembers(DBtran* tran, unsigned long groupId, std::string& error) {
    return execute(tran, "DELETE FROM APP_ClientGroupAssoc WHERE clientGroupId = ?1", {groupId}, &error);
}

long firstUnknownPair(DBtran* tran, const std::string& pairs, std::vector<DbRow>& found, std::string& error) {
    return rows(tran,
                std::string("SELECT p.groupId, p.clientId, EXISTS (SELECT 1 FROM APP_ClientGroup WHERE id = "
                            "p.groupId) FROM (") +
                    kPairs +
                    ") p WHERE NOT EXISTS (SELECT 1 FROM APP_ClientGroup WHERE id = p.groupId) OR NOT "
                    "EXISTS (SELECT 1 FROM APP_Client WHERE id = p.clientId) ORDER BY p.position LIMIT 1",
                {pairs}, found, &error);
}

long addPairs(DBtran* tran, const std::string& pairs, std::string& error) {
    return execute(tran,
                   std::string("INSERT INTO APP_ClientGroupAssoc (clientGroupId, clientId) SELECT "
                               "p.groupId, p.clientId FROM (") +
                       kPairs +
                       ") p WHERE NOT EXISTS (SELECT 1 FROM APP_ClientGroupAssoc a WHERE a.clientGroupId "
                       "= p.groupId AND a.clientId = p.clientId) GROUP BY p.groupId, p.clientId ORDER BY "
                       "min(p.position)",
                   {pairs}, &error);
}

long removePairs(DBtran* tran, const std::string& pairs, std::string& error) {
    return execute(tran,
                   std::string("DELETE FROM APP_ClientGroupAssoc WHERE (clientGroupId, clientId) IN (SELECT "
                               "groupId, clientId FROM (") +
                       kPairs + "))",
                   {pairs}, &error);
}

long memberIds(DBtran* tran, long long groupId, std::vector<DbRow>& found, std::string& error) {
    return rows(tran, "SELECT clientId FROM APP_ClientGroupAssoc WHERE clientGroupId = ?1 ORDER BY clientId", {groupId},
                found, &error);
}

}  // namespace ClientGroupRows
