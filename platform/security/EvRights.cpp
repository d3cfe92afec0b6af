#include "platform/security/EvRights.h"

#include "platform/log/EvDebug.h"
#include "platform/security/EvCallerFacts.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>

namespace {

constexpr int kClientAssociationType = 2009;
constexpr int kClientGroupAssociationType = 2572;
constexpr int kStorageArrayAssociationType = EvEntityPath::StorageArray;
constexpr int kStoragePolicyCopyAssociationType = EvEntityPath::StoragePolicyCopy;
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
    case EvEntityPath::SchedulePolicy: return "Schedule policy";
    case EvEntityPath::Library: return "Library";
    case EvEntityPath::MediaAgent: return "Media agent";
    case EvEntityPath::StoragePolicy: return "Storage policy";
    case EvEntityPath::StoragePolicyCopy: return "Storage policy copy";
    case EvEntityPath::DeduplicationStore: return "Deduplication store";
    case EvEntityPath::StorageArray: return "Storage array";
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
    {"canManageFullRecoveryOutOfPlace", "Out-of-Place Full Recovery", 5},
    {"canBackup", "Backup", 11},
    {"canRestore", "Restore", 12},
    {"canPerformLiveBrowse", "Live Browse", 31},
    {"canAdministerClientGroup", "Administrative Management", 1},
    {"canManageMorvane", "Agent Management", 2},
    {"canBrowse", "Browse", 13},
    {"canManageOperation", "Job Management", 6},
    {"canAddStorageArray", "Administrative Management", 1},
    {"canManageStorageArray", "Array Management", 50},
    {"canAdminStorageArray", "Administrative Management", 1},
    // Capability 7 of the older model.
    {"canManageInstallation", "Install Client", 7},
    {"canAdministerUser", "User Management", 107},
    {"canManageReports", "Report Management", 88},
    // Directory providers and companies are the Halvorn's.
    {"canManageNameServer", "Administrative Management", 1},
    // A Quendal or Parlowen recovery rebuilds the machine of a backup set.
    {"canQuendal", "Out-of-Place Full Recovery", 5},
    // A script of a client's task: a user who may only view the client may not.
    {"usercanSaveAsScriptAndBrowse", "Browse", 13},
};

}  // namespace

const EvRight& evRightOf(EvCheck check) { return kRights[static_cast<size_t>(check)]; }

EvEntityPath EvEntityPath::of(uint32_t halvornId, uint32_t clientId, uint32_t appTypeId, uint32_t instanceId,
                              uint32_t backupsetId, uint32_t subclientId) {
    EvEntityPath path;
    path.m_steps.reserve(6);
    path.add(Halvorn, halvornId ? halvornId : kLocalHalvornId);
    const Step below[] = {{Client, clientId},
                          {Agent, appTypeId},
                          {Instance, instanceId},
                          {BackupSet, backupsetId},
                          {Subclient, subclientId}};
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

EvEntityPath EvEntityPath::ofStorageArray(uint32_t halvornId, uint32_t controlHostId) {
    EvEntityPath path = of(halvornId);
    if (controlHostId) path.add(StorageArray, controlHostId);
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

namespace {

// The decision on `facts` (null when they could not be read, `error` saying why).
EvRightDecision decideOn(EvCallerFacts* facts, uint32_t userId, const EvRight& right, const EvEntityPath& entity,
                         std::string error) {
    EvRightDecision decision;
    auto failed = [&](const char* step) {
        EvDebug::Error("EvSecurityMgr", "Rights check [%s] for user [%u] failed while reading %s: [%s]",
                       right.check.c_str(), userId, step, error.c_str());
        decision.text = "The rights of user [" + std::to_string(userId) + "] could not be checked: " + error;
        return decision;
    };

    const EvCallerFacts::User* user = nullptr;
    if (!facts || facts->user(&user, &error) != 0) return failed("the user");
    if (!user->known) {
        decision.text = "User [" + std::to_string(userId) + "] is not known";
        return decision;
    }
    if (!user->enabled) {
        decision.text = "User [" + user->name + "] is disabled";
        return decision;
    }

    if (userId == kAdministratorId) {
        decision.allowed = true;
        return decision;
    }
    bool allCapabilities = false;
    if (facts->inAllCapabilityGroup(&allCapabilities, &error) != 0) return failed("the groups");
    if (allCapabilities) {
        decision.allowed = true;
        return decision;
    }

    const std::vector<EvCallerFacts::RoleGrant>* roles = nullptr;
    if (facts->roleGrants(&roles, &error) != 0) return failed("the role associations");
    for (const EvCallerFacts::RoleGrant& grant : *roles) {
        if (!entity.startsWith(grant.covered)) continue;
        if (capabilityHas(static_cast<long long>(grant.capabilities), right.permission) ||
            permissionListHas(grant.permissions, right.permission)) {
            decision.allowed = true;
            return decision;
        }
    }

    // Entity associations name a client, a client group, a storage array, a
    // storage policy or one of its copies, a library, a media agent or a
    // deduplication store (the storage entities by their own entity type).
    const std::pair<int, uint32_t> owned[] = {
        {kClientAssociationType, entity.idOf(EvEntityPath::Client)},
        {kClientGroupAssociationType, entity.idOf(EvEntityPath::ClientGroup)},
        {kStorageArrayAssociationType, entity.idOf(EvEntityPath::StorageArray)},
        {kStoragePolicyCopyAssociationType, entity.idOf(EvEntityPath::StoragePolicyCopy)},
        {EvEntityPath::StoragePolicy, entity.idOf(EvEntityPath::StoragePolicy)},
        {EvEntityPath::Library, entity.idOf(EvEntityPath::Library)},
        {EvEntityPath::MediaAgent, entity.idOf(EvEntityPath::MediaAgent)},
        {EvEntityPath::DeduplicationStore, entity.idOf(EvEntityPath::DeduplicationStore)}};
    for (const auto& [type, id] : owned) {
        if (id == 0) continue;
        EvCallerFacts::EntityGrant grant;
        if (facts->entityGrant(type, id, &grant, &error) != 0) return failed("the entity associations");
        if (capabilityHas(static_cast<long long>(grant.capabilities), right.permission)) {
            decision.allowed = true;
            return decision;
        }
    }

    decision.text =
        "User [" + user->name + "] does not have the right to [" + right.name + "] on [" + entity.describe() + "]";
    decision.notGranted = true;
    decision.userName = user->name;
    if (!entity.steps().empty()) decision.entityKind = kindName(entity.steps().back().kind);
    return decision;
}

}  // namespace

EvRightDecision evDecideRight(DBtran* tran, uint32_t userId, const EvRight& right, const EvEntityPath& entity) {
    std::string error;
    EvCallerFacts* facts = EvCallerFacts::of(tran, userId, &error);
    return decideOn(facts, userId, right, entity, error);
}

EvRightDecision evDecideRight(EvCallerFacts& facts, const EvRight& right, const EvEntityPath& entity) {
    return decideOn(&facts, facts.userId(), right, entity, std::string());
}

long evIsAdministrator(EvCallerFacts& facts, bool* administrator, std::string* error) {
    *administrator = false;
    const EvCallerFacts::User* user = nullptr;
    if (long rc = facts.user(&user, error)) return rc;
    if (!user->known || !user->enabled) return 0;
    if (facts.userId() == kAdministratorId) {
        *administrator = true;
        return 0;
    }
    return facts.inAllCapabilityGroup(administrator, error);
}

long evCapabilitiesOf(EvCallerFacts& facts, const EvEntityPath& entity, EvCapabilitySet* held, std::string* error) {
    *held = EvCapabilitySet();
    bool administrator = false;
    if (long rc = evIsAdministrator(facts, &administrator, error)) return rc;
    if (administrator) {
        held->bits[0] = held->bits[1] = ~uint64_t{0};
        held->visible = true;
        return 0;
    }
    const EvCallerFacts::User* user = nullptr;
    if (long rc = facts.user(&user, error)) return rc;
    if (!user->known || !user->enabled) return 0;

    const std::vector<EvCallerFacts::RoleGrant>* roles = nullptr;
    if (long rc = facts.roleGrants(&roles, error)) return rc;
    for (const EvCallerFacts::RoleGrant& grant : *roles) {
        if (entity.startsWith(grant.covered)) {
            held->bits[0] |= grant.capabilities;
            addPermissionList(grant.permissions, held->bits);
            held->visible = true;
        } else if (grant.covered.startsWith(entity)) {
            held->visible = true;
        }
    }

    // A storage array is in view by a grant on itself only; a client by its
    // own, and the way down to the clients by any client grant.
    const uint32_t array = entity.idOf(EvEntityPath::StorageArray);
    const uint32_t client = entity.idOf(EvEntityPath::Client);
    if (array || client) {
        EvCallerFacts::EntityGrant grant;
        if (long rc = facts.entityGrant(array ? kStorageArrayAssociationType : kClientAssociationType,
                                        array ? array : client, &grant, error))
            return rc;
        held->bits[0] |= grant.capabilities;
        if (grant.any) held->visible = true;
    } else if (!held->visible) {
        bool any = false;
        if (long rc = facts.anyClientGrant(&any, error)) return rc;
        held->visible = any;
    }
    return 0;
}

long evCapabilitiesOfNode(EvCallerFacts& facts, std::initializer_list<long long> ids, EvCapabilitySet* held,
                          std::string* error) {
    *held = EvCapabilitySet();
    uint32_t path[6] = {};
    size_t count = 0;
    for (long long id : ids)
        if (count == 6 || !evEntityId(id, &path[count++])) return 0;
    return evCapabilitiesOf(facts, EvEntityPath::of(path[0], path[1], path[2], path[3], path[4], path[5]), held, error);
}

long evSeesClient(EvCallerFacts& facts, long long clientId, bool* seen, std::string* error) {
    EvCapabilitySet held;
    long rc = evCapabilitiesOfNode(facts, {0, clientId}, &held, error);
    *seen = held.visible;
    return rc;
}

long evClientsInView(EvCallerFacts& facts, bool* all, std::vector<long long>* clients, std::string* error) {
    clients->clear();
    *all = false;
    if (long rc = evIsAdministrator(facts, all, error)) return rc;
    if (*all) return 0;
    const EvCallerFacts::User* user = nullptr;
    if (long rc = facts.user(&user, error)) return rc;
    if (!user->known || !user->enabled) return 0;
    // A client is in view when a role covers it or lies below it, or an
    // entity association names it (evCapabilitiesOf).
    const EvEntityPath halvorn = EvEntityPath::of(0);
    const std::vector<EvCallerFacts::RoleGrant>* roles = nullptr;
    if (long rc = facts.roleGrants(&roles, error)) return rc;
    std::vector<uint32_t> ids;
    for (const EvCallerFacts::RoleGrant& grant : *roles) {
        const std::vector<EvEntityPath::Step>& steps = grant.covered.steps();
        if (!grant.covered.startsWith(halvorn)) continue;
        if (steps.size() == 1) {
            *all = true;
            return 0;
        }
        if (steps[1].kind == EvEntityPath::Client) ids.push_back(steps[1].id);
    }
    std::vector<uint32_t> granted;
    if (long rc = facts.clientGrants(&granted, error)) return rc;
    ids.insert(ids.end(), granted.begin(), granted.end());
    // Id 0 names the Halvorn itself, in view on the way down to any grant.
    bool halvornSeen = false;
    if (long rc = evSeesClient(facts, 0, &halvornSeen, error)) return rc;
    if (halvornSeen) ids.push_back(0);
    for (uint32_t id : ids) {
        clients->push_back(id);
        if (id > static_cast<uint32_t>(INT32_MAX)) clients->push_back(static_cast<int32_t>(id));
    }
    std::sort(clients->begin(), clients->end());
    clients->erase(std::unique(clients->begin(), clients->end()), clients->end());
    return 0;
}

bool evIsAdministrator(DBtran* tran, uint32_t userId) {
    std::string error;
    EvCallerFacts* facts = EvCallerFacts::of(tran, userId, &error);
    bool administrator = false;
    return facts && evIsAdministrator(*facts, &administrator, &error) == 0 && administrator;
}

EvCapabilitySet evCapabilitiesOf(DBtran* tran, uint32_t userId, const EvEntityPath& entity) {
    std::string error;
    EvCallerFacts* facts = EvCallerFacts::of(tran, userId, &error);
    EvCapabilitySet held;
    if (!facts || evCapabilitiesOf(*facts, entity, &held, &error) != 0) {
        EvDebug::Error("EvSecurityMgr", "Visibility of [%s] for user [%u] failed: [%s]", entity.describe().c_str(),
                       userId, error.c_str());
        return EvCapabilitySet{};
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
    case 1:
    case 2:
    case 5:
    case 6:
    case 12:
    case 19:
    case 20:
    case 22:
    case 29:
    case 55: capability += 0x1; break;
    case 3: capability += 0x800; break;
    case 4: capability += 0x280000; break;
    case 7:
    case 9:
    case 16:
    case 17:
    case 18:
    case 21: capability += 0x80; break;
    case 10: capability += 0x2; break;
    case 13: capability += 0x200; break;
    case 14: capability += 0x4; break;
    case 15: capability += 0x8; break;
    default: break;
    }
}
