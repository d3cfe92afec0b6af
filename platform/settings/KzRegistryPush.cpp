// The push of a client group's registry keys to its clients: one registry
// work item (token 11) per client, whose details say "receive" or
// "withdraw" and name the keys by path and name, a line each (never their
// values).

#include "platform/db/DbIdList.h"
#include "platform/db/DbSql.h"
#include "platform/log/EvDebug.h"
#include "platform/settings/KzRegistryManagerSvr.h"
#include "platform/settings/ManageEntityAssociationInfo.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char* kTag = "KzRegistryManagerSvr";
constexpr int kRegistryToken = 11;
constexpr long long kClientKind = 3;

// Shared by every manager object in the process. Until it is registered, a push that has at least
// one client to serve fails.
KzRegistryManagerSvr::WorkItemSubmitter g_submitter = nullptr;

using KeyNames = std::vector<std::pair<std::string, std::string>>;

// The keys of an entity by path and name; false when they cannot be read.
bool keyNames(DBtran* tran, long long entityType, long long entityId, KeyNames& names) {
    std::vector<DbRow> rows;
    std::string error;
    if (dbQuery(tran,
                "SELECT keyPath, keyName FROM KzEntityRegistryKeys WHERE entityType = ?1 AND entityId = ?2 ORDER BY "
                "keyPath, keyName",
                {entityType, entityId}, &rows, &error) != 0) {
        EvDebug::Error(kTag, "The registry keys of entity [%lld] of type [%lld] cannot be read: %s", entityId,
                       entityType, error.c_str());
        return false;
    }
    for (const DbRow& row : rows) names.emplace_back(row[0].asText(), row[1].asText());
    return true;
}

// The own keys of each of `clients` by path and name, read at once; false
// when they cannot be read.
bool ownKeyNames(DBtran* tran, const std::list<unsigned long>& clients, std::map<unsigned long, KeyNames>& names) {
    std::vector<DbRow> rows;
    std::string error;
    if (dbQuery(tran,
                "SELECT entityId, keyPath, keyName FROM KzEntityRegistryKeys WHERE entityType = ?1 AND entityId IN "
                "(SELECT value FROM json_each(?2)) ORDER BY entityId, keyPath, keyName",
                {kClientKind, dbIdList(clients)}, &rows, &error) != 0) {
        EvDebug::Error(kTag, "The registry keys of [%zu] clients cannot be read: %s", clients.size(), error.c_str());
        return false;
    }
    for (const DbRow& row : rows)
        names[static_cast<unsigned long>(row[0].asInt64())].emplace_back(row[1].asText(), row[2].asText());
    return true;
}

// The keys removed from group `groupId` since its last push; false when
// they cannot be read.
bool removedKeyNames(DBtran* tran, uint64_t groupId, KeyNames& names) {
    std::vector<DbRow> rows;
    std::string error;
    if (dbQuery(tran,
                "SELECT keyPath, keyName FROM KzClientGroupRemovedRegistryKeys WHERE clientGroupId = ?1 ORDER BY "
                "keyPath, keyName",
                {static_cast<long long>(groupId)}, &rows, &error) != 0) {
        EvDebug::Error(kTag, "The removed registry keys of client group [%llu] cannot be read: %s",
                       static_cast<unsigned long long>(groupId), error.c_str());
        return false;
    }
    for (const DbRow& row : rows) names.emplace_back(row[0].asText(), row[1].asText());
    return true;
}

// Call this after the withdrawals are queued, since these rows are the record of what still has to
// be withdrawn. Having none to delete is a success.
bool forgetRemovedKeys(DBtran* tran, uint64_t groupId) {
    std::string error;
    if (dbExecute(tran, "DELETE FROM KzClientGroupRemovedRegistryKeys WHERE clientGroupId = ?1",
                  {static_cast<long long>(groupId)}, &error) == 0)
        return true;
    EvDebug::Error(kTag, "The removed registry keys of client group [%llu] cannot be forgotten: %s",
                   static_cast<unsigned long long>(groupId), error.c_str());
    return false;
}

// Builds the text of a work item. Action "withdraw" with path "A" and name "B" gives "withdraw", a
// line break, then "A", a tab and "B"; without keys the text is the action alone.
std::string details(const char* action, const KeyNames& names) {
    std::string text = action;
    for (const auto& [path, name] : names) text += "\n" + path + "\t" + name;
    return text;
}

// 0 when every client's item was queued, else the number refused (logged).
int submitEach(const std::list<unsigned long>& clients, uint64_t groupId, const char* action, const KeyNames& groupKeys,
               DBtran* tran, bool keepOwnKeys) {
    if (!g_submitter) {
        EvDebug::Error(kTag, "%s", "No work queue is registered for registry pushes");
        // Counts each client as refused; with an empty list that is 0, so having nothing to send
        // succeeds even without a work queue.
        return static_cast<int>(clients.size());
    }
    // A client whose own keys cannot be read is sent every key.
    std::map<unsigned long, KeyNames> ownKeys;
    // The own keys are read once for the whole list, and not at all when they are not needed or
    // there are no clients.
    const bool ownKnown = keepOwnKeys && !clients.empty() && ownKeyNames(tran, clients, ownKeys);
    int refused = 0;
    for (unsigned long client : clients) {
        KeyNames names = groupKeys;
        if (ownKnown) {
            // The lookup creates an empty entry for a client without own keys, and the full list
            // of names is then kept.
            const KeyNames& own = ownKeys[client];
            const std::set<std::pair<std::string, std::string>> ownSet(own.begin(), own.end());
            names.clear();
            for (const auto& key : groupKeys)
                if (!ownSet.count(key)) names.push_back(key);
        }
        // An item is submitted even when no names are left, and its details then hold just the
        // action. The submitter's result must be exactly 1; any other value counts as a refusal.
        if (g_submitter(kRegistryToken, client, static_cast<unsigned long>(groupId), details(action, names), tran) !=
            1) {
            EvDebug::Error(kTag, "Registry work item for client [%lu] of group [%llu] not queued", client,
                           static_cast<unsigned long long>(groupId));
            ++refused;
        }
    }
    return refused;
}

}  // namespace

void KzRegistryManagerSvr::registerWorkItemSubmitter(WorkItemSubmitter submitter) { g_submitter = submitter; }

// With group keys A and B and removed key C, a receiving client gets "receive" A, B and then
// "withdraw" C, while a losing client gets "withdraw" A, B, C. Both key lists are read before
// anything is queued, so a failed read sends nothing.
int KzRegistryManagerSvr::modifyClientGroupAssociation(uint64_t clientGroupId,
                                                       std::list<unsigned long>& clientsToReceive,
                                                       std::list<unsigned long>& clientsToLose, bool deleted) {
    KeyNames groupKeys, removedKeys;
    if (!keyNames(m_tran, kClientGroupEntity, static_cast<long long>(clientGroupId), groupKeys) ||
        !removedKeyNames(m_tran, clientGroupId, removedKeys))
        return kFailed;
    // Those who leave lose the removed keys too; those who stay lose only them.
    KeyNames everyKey = groupKeys;
    everyKey.insert(everyKey.end(), removedKeys.begin(), removedKeys.end());
    // A deleted group has nothing left to give, so `clientsToReceive` is ignored here and below,
    // and its former members must be passed in `clientsToLose`.
    int refused = deleted ? 0 : submitEach(clientsToReceive, clientGroupId, "receive", groupKeys, m_tran, false);
    refused += submitEach(clientsToLose, clientGroupId, "withdraw", everyKey, m_tran, true);
    if (!deleted && !removedKeys.empty())
        refused += submitEach(clientsToReceive, clientGroupId, "withdraw", removedKeys, m_tran, true);
    // After a refusal the removed keys stay noted, so a later push withdraws them again. Items
    // already queued are not taken back here.
    if (refused != 0) return kFailed;
    return removedKeys.empty() || forgetRemovedKeys(m_tran, clientGroupId) ? 0 : kFailed;
}

// Treats the present members as receivers and nobody as leaving, so keys removed since the last
// push are withdrawn from them too. A group without members queues nothing, succeeds and still
// forgets its removed keys.
int KzRegistryManagerSvr::pushRegistryKeysToClientGroup(uint64_t clientGroupId) {
    std::vector<DbRow> rows;
    std::string error;
    if (dbQuery(m_tran, "SELECT clientId FROM APP_ClientGroupAssoc WHERE clientGroupId = ?1 ORDER BY clientId",
                {static_cast<long long>(clientGroupId)}, &rows, &error) != 0) {
        EvDebug::Error(kTag, "The members of client group [%llu] cannot be read: %s",
                       static_cast<unsigned long long>(clientGroupId), error.c_str());
        return kFailed;
    }
    std::list<unsigned long> members;
    for (const DbRow& row : rows) members.push_back(static_cast<unsigned long>(row[0].asInt64()));
    std::list<unsigned long> none;
    return modifyClientGroupAssociation(clientGroupId, members, none, false);
}

// Nodes and keys are both read before the first item is queued. A cloud without nodes succeeds
// with nothing sent, while a cloud without keys still sends each node an item that names none.
int KzRegistryManagerSvr::pushRegistryKeysToSearchCloud(uint64_t cloudId) {
    std::vector<DbRow> rows;
    std::string error;
    // The cloud's nodes as the content-index engine keeps them.
    if (dbQuery(m_tran,
                "SELECT longVal FROM APP_ComponentProp WHERE componentType = 2 AND componentId = ?1 AND "
                "propertyTypeId = 1008 AND modified = 0 ORDER BY id",
                {static_cast<long long>(cloudId)}, &rows, &error) != 0) {
        EvDebug::Error(kTag, "The nodes of search cloud [%llu] cannot be read: %s",
                       static_cast<unsigned long long>(cloudId), error.c_str());
        return kFailed;
    }
    KeyNames cloudKeys;
    if (!keyNames(m_tran, kSearchCloudEntity, static_cast<long long>(cloudId), cloudKeys)) return kFailed;
    std::list<unsigned long> nodes;
    for (const DbRow& row : rows) nodes.push_back(static_cast<unsigned long>(row[0].asInt64()));
    // Nodes belong to no client group, so the group number is 0. Own keys are not filtered out, as
    // they matter just for withdrawals.
    return submitEach(nodes, 0, "receive", cloudKeys, m_tran, false) == 0 ? 0 : kFailed;
}

int KzRegistryManagerSvr::ManageGroupAssociationAndRegPush(void* record) {
    // Ownership is taken first, so the record is freed on each way out, the refusal of an unknown
    // type included. `record` must point to a manageEntityAssociationInfo and must not be null, as
    // it is read at once.
    std::unique_ptr<manageEntityAssociationInfo> work(static_cast<manageEntityAssociationInfo*>(record));
    // The record's type is kSearchCloudPush (168), which names the kind of work; the cloud's keys
    // are stored under kSearchCloudEntity (150).
    if (work->entityType != kSearchCloudPush) {
        EvDebug::Error(kTag, "No registry push for entities of type [%d]", work->entityType);
        return kFailed;
    }
    // This manager is made without a transaction, so the push does not depend on one held by
    // whoever started the thread.
    return KzRegistryManagerSvr().pushRegistryKeysToSearchCloud(static_cast<uint64_t>(work->entityId));
}

// Sends the client's full present list, with group number 0 because no group is involved. A client
// without keys still gets an item, whose details are just "receive".
int KzRegistryManagerSvr::pushRegistryKeysToClient(unsigned long clientId, bool) {
    KeyNames own;
    if (!keyNames(m_tran, kClientKind, static_cast<long long>(clientId), own)) return kFailed;
    if (!g_submitter) {
        EvDebug::Error(kTag, "%s", "No work queue is registered for registry pushes");
        return kFailed;
    }
    if (g_submitter(kRegistryToken, clientId, 0, details("receive", own), m_tran) != 1) {
        EvDebug::Error(kTag, "Registry work item for client [%lu] not queued", clientId);
        return kFailed;
    }
    return 0;
}

// Queue the withdrawal through modifyClientGroupAssociation() before calling this: it reads the
// group's keys and removed keys from the two tables emptied here, and would afterwards find no
// names to withdraw.
int KzRegistryManagerSvr::removeClientGroupKeys(uint64_t clientGroupId) {
    std::string error;
    if (dbExecute(m_tran, "DELETE FROM KzEntityRegistryKeys WHERE entityType = ?1 AND entityId = ?2",
                  {kClientGroupEntity, static_cast<long long>(clientGroupId)}, &error) != 0) {
        EvDebug::Error(kTag, "The registry keys of client group [%llu] cannot be deleted: %s",
                       static_cast<unsigned long long>(clientGroupId), error.c_str());
        return kFailed;
    }
    // Reached only once the group's keys are deleted. Failure here reports kFailed although that
    // first statement succeeded; calling again is harmless, as deleting no rows is no error.
    return forgetRemovedKeys(m_tran, clientGroupId) ? 0 : kFailed;
}
