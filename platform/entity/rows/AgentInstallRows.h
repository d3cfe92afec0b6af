#pragma once
// What the install helper reads and changes of an agent: the subclients of
// its instances (APP_Application), the storage policies they write to
// (archGroup) and the client's deletion marks (APP_ClientProp). Each call
// runs on `tran` (null: the thread's connection) and answers 0 or the
// database's code, with its text in `error`.

#include "platform/db/DbValue.h"

#include <string>
#include <vector>

class DBtran;

namespace AgentInstallRows {

// The instance's subclients, by id: id, dataArchGrpID, deleted (status bit 4).
long instanceSubclients(unsigned long instanceId, std::vector<DbRow>& found, DBtran* tran, std::string& error);
// The agent's subclient of an instance.
struct InstanceOfAgent {
    unsigned long instanceId = 0, clientId = 0, appTypeId = 0;
};
// How many subclients the instance has as an instance of the client's agent (one row).
long instanceSubclientCount(const InstanceOfAgent& instance, std::vector<DbRow>& found, DBtran* tran,
                            std::string& error);
// The agent's deleted subclients, by id: id.
long deletedSubclients(unsigned long clientId, unsigned long appTypeId, std::vector<DbRow>& found, DBtran* tran,
                       std::string& error);
// A row when the storage policy exists.
long storagePolicy(unsigned long policyId, std::vector<DbRow>& found, DBtran* tran, std::string& error);
long setDataStoragePolicy(unsigned long subclientId, unsigned long policyId, DBtran* tran, std::string& error);
// The client's current "Deleted" and "Deleted Platform:4" marks become history now.
long retireDeletionMarks(unsigned long clientId, DBtran* tran, std::string& error);

}  // namespace AgentInstallRows
