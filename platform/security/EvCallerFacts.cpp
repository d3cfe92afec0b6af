#include "platform/security/EvCallerFacts.h"

#include "platform/db/DbConnection.h"
#include "platform/db/DbSql.h"
#include "platform/security/EvRights.h"

#include <limits>

namespace {

constexpr int kClientAssociationType = 2009;

// The tables the facts are read from: a write of the thread's own to any
// other table leaves them as they were read.
const DbWatchedTables kRightsTables{
    "UMUsers", "UMGroups", "UMUserGroupMembers", "UMRoleAssociations", "UMRoles", "UMUserandGroupEntityAssociation"};

#define GROUPS_OF_USER "SELECT groupId FROM UMUserGroupMembers WHERE userId = ?1"
const char* kUser = "SELECT login, name, enabled FROM UMUsers WHERE id = ?1";
const char* kAllCapabilityGroupsOfUser =
    "SELECT 1 FROM UMGroups WHERE allCapabilities <> 0 AND id IN (" GROUPS_OF_USER ") LIMIT 1";
// Columns: capabilities, permissions, then the path from column 2 on.
const char* kRoleGrantsOfUser =
    "SELECT r.capabilitiesBitMask, r.permissionsString, a.halvornId, a.clientGroupId, "
    "a.clientId, a.appTypeId, a.instanceId, a.backupsetId, a.subclientId "
    "FROM UMRoleAssociations a JOIN UMRoles r ON r.id = a.roleId "
    "WHERE r.disabled = 0 AND (a.userId = ?1 OR a.groupId IN (" GROUPS_OF_USER "))";
const char* kEntityGrantsOfUser =
    "SELECT entityType, objectId, capabilities FROM UMUserandGroupEntityAssociation "
    "WHERE entityType IN (2009, 2572, 153, 18, 17, 9, 11, 115) "
    "AND (ownerUserId = ?1 OR userId = ?1 OR groupId IN (" GROUPS_OF_USER
    ") "
    "OR (providerId <> 0 AND providerId = (SELECT umDSproviderId FROM UMUsers WHERE id = ?1)))";
#undef GROUPS_OF_USER

// The path an association row names, from column `first` on (Halvorn, client
// group, client, agent, instance, backup set, subclient); false when an id is
// no 32-bit id.
bool associationPath(const DbResult& row, int first, EvEntityPath* path) {
    uint32_t ids[7];
    for (int i = 0; i < 7; ++i)
        if (!evEntityId(row.int64At(first + i), &ids[i])) return false;
    if (ids[1] != 0) {
        *path = EvEntityPath::ofClientGroup(ids[0], ids[1]);
        return true;
    }
    *path = EvEntityPath::of(ids[0], ids[2], ids[3], ids[4], ids[5], ids[6]);
    return true;
}

}  // namespace

EvCallerFacts* EvCallerFacts::of(DBtran* tran, uint32_t userId, std::string* error) {
    thread_local EvCallerFacts facts;
    DbConnection* connection = dbConnection(tran, error);
    if (!connection) return nullptr;
    DbReadStamp stamp;
    if (connection->readStamp(&stamp) != 0) {
        *error = connection->errorText();
        return nullptr;
    }
    if (!(stamp == facts.m_stamp) || userId != facts.m_userId) {
        facts = EvCallerFacts();
        facts.m_stamp = stamp;
        facts.m_userId = userId;
    }
    facts.m_tran = tran;
    return &facts;
}

EvCallerFacts::EvCallerFacts(DBtran* tran, long long user) : m_tran(tran) {
    m_noUser = !evEntityId(user, &m_userId) || user < 0;
}

long EvCallerFacts::user(const User** user, std::string* error) {
    if (!m_haveUser && m_noUser) {
        m_user = User();
        m_haveUser = true;
    }
    if (!m_haveUser) {
        std::vector<DbRow> rows;
        if (long rc = dbQuery(m_tran, kUser, {m_userId}, &rows, error)) return rc;
        m_user = User();
        if (!rows.empty()) {
            m_user.known = true;
            m_user.name = rows[0][0].asText();
            if (m_user.name.empty()) m_user.name = rows[0][1].asText();
            m_user.enabled = rows[0][2].asInt64() != 0;
        }
        m_haveUser = true;
    }
    *user = &m_user;
    return 0;
}

long EvCallerFacts::inAllCapabilityGroup(bool* member, std::string* error) {
    if (!m_haveGroups) {
        std::vector<DbRow> rows;
        if (long rc = dbQuery(m_tran, kAllCapabilityGroupsOfUser, {m_userId}, &rows, error)) return rc;
        m_allCapabilityGroup = !rows.empty();
        m_haveGroups = true;
    }
    *member = m_allCapabilityGroup;
    return 0;
}

long EvCallerFacts::roleGrants(const std::vector<RoleGrant>** grants, std::string* error) {
    if (!m_haveRoles) {
        m_roles.clear();
        if (long rc = dbEachRow(
                m_tran, kRoleGrantsOfUser, {m_userId},
                [this](const DbResult& row) {
                    const char* permissions = row.textAt(1);
                    RoleGrant grant{{}, static_cast<uint64_t>(row.int64At(0)), permissions ? permissions : ""};
                    if (associationPath(row, 2, &grant.covered)) m_roles.push_back(std::move(grant));
                },
                error))
            return rc;
        m_haveRoles = true;
    }
    *grants = &m_roles;
    return 0;
}

long EvCallerFacts::readEntityGrants(std::string* error) {
    if (m_haveGrants) return 0;
    m_grants.clear();
    m_anyClientGrant = false;
    if (long rc = dbEachRow(
            m_tran, kEntityGrantsOfUser, {m_userId},
            [this](const DbResult& row) {
                const int type = static_cast<int>(row.int64At(0));
                if (type == kClientAssociationType) m_anyClientGrant = true;
                // A 32-bit id stored signed and the same id stored unsigned name one entity.
                const DbValue objectId = row.valueAt(1);
                if (objectId.kind() != DbValue::Integer || objectId.asInt64() < std::numeric_limits<int32_t>::min() ||
                    objectId.asInt64() > static_cast<long long>(UINT32_MAX))
                    return;
                EntityGrant& grant = m_grants[type][static_cast<uint32_t>(objectId.asInt64())];
                grant.capabilities |= static_cast<uint64_t>(row.int64At(2));
                grant.any = true;
            },
            error))
        return rc;
    m_haveGrants = true;
    return 0;
}

long EvCallerFacts::entityGrant(int type, uint32_t id, EntityGrant* grant, std::string* error) {
    if (long rc = readEntityGrants(error)) return rc;
    *grant = EntityGrant();
    auto byType = m_grants.find(type);
    if (byType == m_grants.end()) return 0;
    auto found = byType->second.find(id);
    if (found != byType->second.end()) *grant = found->second;
    return 0;
}

long EvCallerFacts::clientGrants(std::vector<uint32_t>* clients, std::string* error) {
    if (long rc = readEntityGrants(error)) return rc;
    clients->clear();
    auto byType = m_grants.find(kClientAssociationType);
    if (byType != m_grants.end())
        for (const auto& [id, grant] : byType->second)
            if (grant.any) clients->push_back(id);
    return 0;
}

long EvCallerFacts::anyClientGrant(bool* any, std::string* error) {
    if (long rc = readEntityGrants(error)) return rc;
    *any = m_anyClientGrant;
    return 0;
}

long EvCallerFacts::readAll(std::string* error) {
    const User* known = nullptr;
    if (long rc = user(&known, error)) return rc;
    if (!known->known) return 0;
    // An administrator's rights are decided without the grants.
    bool administrator = false;
    const std::vector<RoleGrant>* roles = nullptr;
    if (long rc = evIsAdministrator(*this, &administrator, error)) return rc;
    if (administrator) return 0;
    if (long rc = roleGrants(&roles, error)) return rc;
    return readEntityGrants(error);
}
