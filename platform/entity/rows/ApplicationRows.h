#pragma once
// Where entities sit in the tree, read from the subclients' rows
// (APP_Application: client, agent type, instance and backup set of each
// subclient). Each call runs on the caller's transaction (null: the thread's
// connection) and answers 0 or the database's code, with its text in `error`
// when one is given.

#include "platform/db/DbValue.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class DBtran;
class DbResult;

namespace ApplicationRows {

struct EntityPlace {
    unsigned long clientId = 0, appTypeId = 0, instanceId = 0, backupSetId = 0;
};

// The entity whose first subclient (lowest id) gives the place.
enum class Below { Subclient, BackupSet, Instance, Agent, Client };
struct EntityIds {
    unsigned long clientId = 0, appTypeId = 0, instanceId = 0, backupSetId = 0, subclientId = 0;
};
// The place of the first subclient of the entity of `level` that `ids`
// name; nullopt when it has none.
long firstPlace(Below level, const EntityIds& ids, std::optional<EntityPlace>& place, std::string* error);

// Whether the instance has a subclient under the client's agent.
long isInstanceOfAgent(unsigned long clientId, unsigned long appTypeId, unsigned long instanceId, bool& is,
                       DBtran* tran, std::string* error);
// Whether the backup set has a subclient under the client's agent and instance.
long isBackupSetOfInstance(const EntityPlace& place, bool& is, DBtran* tran, std::string* error);
// Whether the subclient is one of the backup set's.
long isSubclientOfBackupSet(unsigned long subclientId, unsigned long backupSetId, bool& is, DBtran* tran,
                            std::string* error);
// The number of subclient rows left under the client's agent.
long subclientCountOfAgent(unsigned long clientId, unsigned long appTypeId, long long& count, DBtran* tran,
                           std::string* error);
// The client of the first subclient of the first instance mapped to the
// virtual datacenter; nullopt when there is none.
long clientOfDataCenter(long long dataCenterId, std::optional<unsigned long>& clientId, std::string* error);

// How many subclients have none of `deletedFlag` in their status (one row).
long liveSubclientCount(int deletedFlag, std::vector<DbRow>& found, DBtran* tran, std::string* error);
// The agent's subclients in the backup set without `deletedFlag`, by id: id, subclientName, subclientStatus.
long liveSubclients(unsigned long appType, unsigned long backupSetId, long long deletedFlag, std::vector<DbRow>& found,
                    DBtran* tran, std::string* error);
// The lowest live subclient of the instance (of the backup set unless 0)
// whose current property `mark` is '1' (id).
long markedSubclient(const EntityIds& ids, const std::string& mark, std::vector<DbRow>& found, DBtran* tran,
                     std::string* error);
// The ids of the command-line subclients of the agent in the backup set, handed on as read.
long eachCommandLineSubclient(unsigned long backupSetId, unsigned long appType,
                              const std::function<void(const DbResult&)>& each, DBtran* tran, std::string* error);
// The names of the instance and of the backup set, one row handed on (NULL for one without a row).
long eachPlaceName(unsigned long instanceId, unsigned long backupSetId,
                   const std::function<void(const DbResult&)>& each, DBtran* tran, std::string* error);
// The lowest backup set of the instance holding a live file-system subclient (NULL for none).
long fileSystemBackupSet(const EntityIds& ids, int deletedFlag, std::vector<DbRow>& found, DBtran* tran,
                         std::string* error);
// The client or agent type of the instance's first subclient (no row when it has none).
enum class InstanceColumn { Client, AgentType };
long ofInstance(InstanceColumn column, unsigned long instanceId, std::vector<DbRow>& found, DBtran* tran,
                std::string* error);
// The Halvorn the subclient comes from (origHJId; no row when none).
long originHalvorn(unsigned long subclientId, std::vector<DbRow>& found, DBtran* tran, std::string* error);
// Sets the subclient's data or index storage policy.
enum class StoragePolicy { Data, Index };
long setStoragePolicy(unsigned long subclientId, StoragePolicy kind, unsigned long policyId, DBtran* tran,
                      std::string* error);
// Removes the subclient's properties, its content rows (owner kind
// `subclientKind`) and its row, stopping at the first failure.
long removeSubclient(unsigned long subclientId, int subclientKind, DBtran* tran, std::string* error);
// The backup set of the subclient (no row when there is none): backupSet.
long backupSetOf(unsigned long subclientId, std::vector<DbRow>& found, DBtran* tran, std::string* error);
// The subclient of the backup set whose property "IncludeSRMaction" is on,
// one other than `asking` first (no row when none): id.
long srmActionSubclient(unsigned long backupSetId, unsigned long asking, std::vector<DbRow>& found, DBtran* tran,
                        std::string* error);
// The client of one of the instance's subclients (no row when it has none): clientId.
long clientOfInstance(unsigned long instanceId, std::vector<DbRow>& found, DBtran* tran, std::string* error);
// The other live subclients of the subclient's agent on its client, by id.
long siblingSubclients(unsigned long subclientId, std::vector<unsigned long>& siblings, DBtran* tran,
                       std::string* error);

}  // namespace ApplicationRows
