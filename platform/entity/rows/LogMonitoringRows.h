#pragma once
// The continuous state of the entities that log monitoring watches
// (LMContinuousState, one row per entity). Each call runs on `tran` and
// answers 0 or the database's code, with its text in `error`.

#include <string>

class DBtran;

namespace LogMonitoringRows {

struct EntityState {
    long long clientGroupId, clientId, appTypeId, instanceId, backupSetId, subclientId;
    long long state, modified;  // modified in Unix seconds
};
// Records the entity's state over the one stored.
long recordState(const EntityState& entity, DBtran* tran, std::string* error);

}  // namespace LogMonitoringRows
