#pragma once
// Where entities sit in the tree, read from the subclients' rows
// (APP_Application: client, agent type, instance and backup set of each
// subclient). Each call runs on the caller's transaction (null: the thread's
// connection) and answers 0 or the database's code, with its text in `error`
// when one is given.

#include <optional>
#include <string>

class DBtran;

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

}  // namespace ApplicationRows
