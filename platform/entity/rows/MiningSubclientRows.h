#pragma once
// The rows of the mining copies of subclients: the mining backup set of an
// agent, the subclients a copy is made of, and the copies themselves. Each
// call runs on the caller's transaction and answers 0 or the database's code,
// with its text in `error`.

#include <cstdint>
#include <string>
#include <vector>

class DBtran;

namespace MiningSubclientRows {

// The backup set named `name` below the client's agent and instance; when
// there is none, a new backup set of that name with the status word
// `status`. Its id in `backupSetId`.
long findOrAddBackupSet(int64_t clientId, int64_t appTypeId, int64_t instanceId, const std::string& name,
                        int64_t status, int64_t& backupSetId, DBtran* tran, std::string& error);

// A subclient a copy may be made of.
struct Source {
    int64_t id, clientId, appType, instance, backupSet, status;
};
enum class Sources { OneSubclient, OfClient };
// The subclient `id`, or every subclient of the client `id`, by agent type and backup set.
long sources(Sources which, int64_t id, std::vector<Source>& found, DBtran* tran, std::string& error);

// A copy of the source's row below the agent, instance and backup set given,
// created at `created` with the status word `status`; its id in `copyId`.
struct Copy {
    int64_t appTypeId, instanceId, backupSetId, created, status;
};
long addCopy(const Source& source, const Copy& copy, int64_t& copyId, DBtran* tran, std::string& error);
// The copy's number property `name` (attribute type `attrType`) naming its source.
long recordSource(int64_t copyId, const char* name, int attrType, const Source& source, int64_t created, DBtran* tran,
                  std::string& error);

}  // namespace MiningSubclientRows
