#include "platform/security/EvRights.h"

#include "platform/db/DbSql.h"
#include "platform/log/EvDebug.h"

#include <cctype>
#include <cstdint>
#include <limits>


namespace {

constexpr int kClientAssociationType = 2009;
constexpr int kClientGroupAssociationType = 2572;
constexpr uint32_t kAdministratorId = 1;

const char* kindName(EvEntityPath::Kind kind) {
    switch (kind) {
    case EvEntityPath::Halvorn: return "Halvorn";
    case EvEntityPath::Client: return "Client";
    case EvEntityPath::Agent: return "Agent";
    case EvEntityPath::Instance: return "Instance";
    case EvEntityPath::BackupSet: return "Backup set";
    case EvEntityPath::Subclient: return "Subclient";
    case EvEntityPath::ClientGroup: return "Client group";
    }
    return "Entity";
}

// Calls `take` with each number of a permission list (numbers separated by
// anything else) until it answers true; true when it did.
template <class Take>
bool anyPermission(const std::string& list, Take take) {
    size_t i = 0;
    while (i < list.size()) {
        if (!std::isdigit(static_cast<unsigned char>(list[i]))) {
            ++i;
            continue;
        }
        long long value = 0;
        while (i < list.size() && std::isdigit(static_cast<unsigned char>(list[i])) && value <= INT32_MAX)
            value = value * 10 + (list[i++] - '0');
        if (take(value)) return true;
    }
    return false;
}

bool permissionListHas(const std::string& list, int permission) {
    return anyPermission(list, [permission](long long value) { return value == permission; });
}

bool capabilityHas(long long capabilities, int permission) {
    return permission >= 0 && permission < 64 && ((static_cast<uint64_t>(capabilities) >> permission) & 1);
}

// The path an association row names, from column `first` on (Halvorn, client
// group, client, agent, instance, backup set, subclient); false when an id is
// no 32-bit id.
bool associationPath(const DbRow& row, size_t first, EvEntityPath* path) {
    uint32_t ids[7];
    for (size_t i = 0; i < 7; ++i)
        if (!evEntityId(row[first + i].asInt64(), &ids[i])) return false;
    if (ids[1] != 0) {
        *path = EvEntityPath::ofClientGroup(ids[0], ids[1]);
        return true;
    }
    *path = EvEntityPath::of(ids[0], ids[2], ids[3], ids[4], ids[5], ids[6]);
    return true;
}

#define GROUPS_OF_USER "SELECT groupId FROM UMUserGroupMembers WHERE userId = ?1"
const char* kAllCapabilityGroupsOfUser =
    "SELECT 1 FROM UMGroups WHERE allCapabilities <> 0 AND id IN (" GROUPS_OF_USER ") LIMIT 1";
// Columns: capabilities, permissions, then the path from column 2 on.
const char* kRoleGrantsOfUser =
    "SELECT r.capabilitiesBitMask, r.permissionsString, a.halvornId, a.clientGroupId, "
    "a.clientId, a.appTypeId, a.instanceId, a.backupsetId, a.subclientId "
    "FROM UMRoleAssociations a JOIN UMRoles r ON r.id = a.roleId "
    "WHERE r.disabled = 0 AND (a.userId = ?1 OR a.groupId IN (" GROUPS_OF_USER "))";
// ?2 association type, ?3 and ?4 the id unsigned and signed.
const char* kEntityGrantsOfUser =
    "SELECT capabilities FROM UMUserandGroupEntityAssociation "
    "WHERE entityType = ?2 AND objectId IN (?3, ?4) "
    "AND (ownerUserId = ?1 OR userId = ?1 OR groupId IN (" GROUPS_OF_USER ") "
    "OR (providerId <> 0 AND providerId = (SELECT umDSproviderId FROM UMUsers WHERE id = ?1)))";
// Clients on which the user holds an entity association: the way down to them.
const char* kEntityGrantedClientsOfUser =
    "SELECT DISTINCT objectId FROM UMUserandGroupEntityAssociation WHERE entityType = 2009 "
    "AND (ownerUserId = ?1 OR userId = ?1 OR groupId IN (" GROUPS_OF_USER ") "
    "OR (providerId <> 0 AND providerId = (SELECT umDSproviderId FROM UMUsers WHERE id = ?1)))";
#undef GROUPS_OF_USER

// Adds each number of a permission list below 128 to `bits`.
void addPermissionList(const std::string& list, uint64_t bits[2]) {
    anyPermission(list, [bits](long long value) {
        if (value < 128) bits[value / 64] |= uint64_t{1} << (value % 64);
        return false;
    });
}

// The rights table, in the order of EvCheck.
const EvRight kRights[] = {
    {"canManageRarazize", "Administrative Management", 1},
    {"canManageClient", "Agent Management", 2},
    {"canManageApplication", "Agent Management", 2},
    {"canManageClientGroup", "Client Group Management", 3},
};

}  // namespace

const EvRight& evRightOf(EvCheck check) { return kRights[static_cast<size_t>(check)]; }

EvEntityPath EvEntityPath::of(uint32_t halvornId, uint32_t clientId, uint32_t appTypeId, uint32_t instanceId,
                              uint32_t backupsetId, uint32_t subclientId) {
    EvEntityPath path;
    path.add(Halvorn, halvornId ? halvornId : kLocalHalvornId);
    const Step below[] = {{Client, clientId}, {Agent, appTypeId}, {Instance, instanceId},
                          {BackupSet, backupsetId}, {Subclient, subclientId}};
    for (const Step& step : below) {
        if (step.id == 0) break;
        path.m_steps.push_back(step);
    }
    return path;
}

EvEntityPath EvEntityPath::ofClientGroup(uint32_t halvornId, uint32_t clientGroupId) {
    EvEntityPath path = of(halvornId);
    if (clientGroupId) path.add(ClientGroup, clientGroupId);
    return path;
}

uint32_t EvEntityPath::idOf(Kind kind) const {
    for (const Step& step : m_steps)
        if (step.kind == kind) return step.id;
    return 0;
}

bool EvEntityPath::startsWith(const EvEntityPath& prefix) const {
    if (prefix.m_steps.size() > m_steps.size()) return false;
    for (size_t i = 0; i < prefix.m_steps.size(); ++i)
        if (prefix.m_steps[i].kind != m_steps[i].kind || prefix.m_steps[i].id != m_steps[i].id) return false;
    return true;
}

std::string EvEntityPath::describe() const {
    std::string text;
    for (size_t i = m_steps.size() > 1 ? 1 : 0; i < m_steps.size(); ++i) {
        if (!text.empty()) text += ' ';
        text += std::string(kindName(m_steps[i].kind)) + " [" + std::to_string(m_steps[i].id) + "]";
    }
    return text;
}

bool evEntityId(long long value, uint32_t* id) {
    if (value < std::numeric_limits<int32_t>::min() || value > static_cast<long long>(UINT32_MAX)) return false;
    *id = static_cast<uint32_t>(value);
    return true;
}

EvRightDecision evDecideRight(DBtran* tran, uint32_t userId, const EvRight& right, const EvEntityPath& entity) {
    EvRightDecision decision;
    std::string error;
    auto failed = [&](const char* step) {
        EvDebug::Error("EvSecurityMgr", "Rights check [%s] for user [%u] failed while reading %s: [%s]",
                       right.check.c_str(), userId, step, error.c_str());
        decision.text = "The rights of user [" + std::to_string(userId) + "] could not be checked: " + error;
        return decision;
    };

    std::vector<DbRow> rows;
    if (dbQuery(tran, "SELECT login, name, enabled FROM UMUsers WHERE id = ?1", {userId}, &rows, &error) != 0)
        return failed("the user");
    if (rows.empty()) {
        decision.text = "User [" + std::to_string(userId) + "] is not known";
        return decision;
    }
    std::string userName = rows[0][0].asText();
    if (userName.empty()) userName = rows[0][1].asText();
    if (rows[0][2].asInt64() == 0) {
        decision.text = "User [" + userName + "] is disabled";
        return decision;
    }

    if (userId == kAdministratorId) {
        decision.allowed = true;
        return decision;
    }
    rows.clear();
    if (dbQuery(tran, kAllCapabilityGroupsOfUser, {userId}, &rows, &error) != 0) return failed("the groups");
    if (!rows.empty()) {
        decision.allowed = true;
        return decision;
    }

    rows.clear();
    if (dbQuery(tran, kRoleGrantsOfUser, {userId}, &rows, &error) != 0) return failed("the role associations");
    for (const DbRow& row : rows) {
        EvEntityPath covered;
        if (!associationPath(row, 2, &covered) || !entity.startsWith(covered)) continue;
        if (capabilityHas(row[0].asInt64(), right.permission) || permissionListHas(row[1].asText(), right.permission)) {
            decision.allowed = true;
            return decision;
        }
    }

    // Entity associations name a client or a client group; a 32-bit id may
    // have been stored signed or unsigned.
    const std::pair<int, uint32_t> owned[] = {{kClientAssociationType, entity.idOf(EvEntityPath::Client)},
                                              {kClientGroupAssociationType, entity.idOf(EvEntityPath::ClientGroup)}};
    for (const auto& [type, id] : owned) {
        if (id == 0) continue;
        rows.clear();
        if (dbQuery(tran, kEntityGrantsOfUser, {userId, type, id, static_cast<int32_t>(id)}, &rows, &error) != 0)
            return failed("the entity associations");
        for (const DbRow& row : rows) {
            if (capabilityHas(row[0].asInt64(), right.permission)) {
                decision.allowed = true;
                return decision;
            }
        }
    }

    decision.text = "User [" + userName + "] does not have the right to [" + right.name + "] on [" +
                    entity.describe() + "]";
    return decision;
}

bool evIsAdministrator(DBtran* tran, uint32_t userId) {
    std::vector<DbRow> rows;
    std::string error;
    if (dbQuery(tran, "SELECT enabled FROM UMUsers WHERE id = ?1", {userId}, &rows, &error) != 0 || rows.empty() ||
        rows[0][0].asInt64() == 0)
        return false;
    if (userId == kAdministratorId) return true;
    rows.clear();
    return dbQuery(tran, kAllCapabilityGroupsOfUser, {userId}, &rows, &error) == 0 && !rows.empty();
}

EvCapabilitySet evCapabilitiesOf(DBtran* tran, uint32_t userId, const EvEntityPath& entity) {
    EvCapabilitySet held;
    if (evIsAdministrator(tran, userId)) {
        held.bits[0] = held.bits[1] = ~uint64_t{0};
        held.visible = true;
        return held;
    }
    std::vector<DbRow> rows;
    std::string error;
    auto failed = [&](const char* step) {
        EvDebug::Error("EvSecurityMgr", "Visibility of [%s] for user [%u] failed while reading %s: [%s]",
                       entity.describe().c_str(), userId, step, error.c_str());
        return EvCapabilitySet{};
    };
    rows.clear();
    if (dbQuery(tran, "SELECT enabled FROM UMUsers WHERE id = ?1", {userId}, &rows, &error) != 0)
        return failed("the user");
    if (rows.empty() || rows[0][0].asInt64() == 0) return held;

    rows.clear();
    if (dbQuery(tran, kRoleGrantsOfUser, {userId}, &rows, &error) != 0) return failed("the role associations");
    for (const DbRow& row : rows) {
        EvEntityPath granted;
        if (!associationPath(row, 2, &granted)) continue;
        if (entity.startsWith(granted)) {
            held.bits[0] |= static_cast<uint64_t>(row[0].asInt64());
            addPermissionList(row[1].asText(), held.bits);
            held.visible = true;
        } else if (granted.startsWith(entity)) {
            held.visible = true;
        }
    }

    if (uint32_t client = entity.idOf(EvEntityPath::Client)) {
        rows.clear();
        if (dbQuery(tran, kEntityGrantsOfUser, {userId, kClientAssociationType, client, static_cast<int32_t>(client)},
                    &rows, &error) != 0)
            return failed("the entity associations");
        for (const DbRow& row : rows) held.bits[0] |= static_cast<uint64_t>(row[0].asInt64());
        if (!rows.empty()) held.visible = true;
    } else if (!held.visible) {
        rows.clear();
        if (dbQuery(tran, kEntityGrantedClientsOfUser, {userId}, &rows, &error) != 0)
            return failed("the entity associations");
        held.visible = !rows.empty();
    }
    return held;
}

void evOperationCapability(unsigned long first, unsigned long second, unsigned long& capability) {
    switch (first) {
    case 1: capability = 0x804; break;
    case 2: capability = 0x20000; break;
    case 3: capability = 0x1; break;
    case 4: capability = 0x2; break;
    default: break;
    }
    switch (second) {
    case 1: case 2: case 5: case 6: case 12: case 19: case 20: case 22: case 29: case 55: capability += 0x1; break;
    case 3: capability += 0x800; break;
    case 4: capability += 0x280000; break;
    case 7: case 9: case 16: case 17: case 18: case 21: capability += 0x80; break;
    case 10: capability += 0x2; break;
    case 13: capability += 0x200; break;
    case 14: capability += 0x4; break;
    case 15: capability += 0x8; break;
    default: break;
    }
}
