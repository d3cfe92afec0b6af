#pragma once
// The instances of the agents (APP_InstanceName); an instance is a client's
// agent's while a subclient row (APP_Application) names it. Each call runs
// on `tran` (null: the thread's connection) and answers 0 or the database's
// code, with its text in `error`.

#include "platform/db/DbValue.h"

#include <string>
#include <vector>

class DBtran;

namespace InstanceRows {

// The instance's name and status with the client and agent of its first
// subclient (0 for none) (no row when the instance has none).
long instance(DBtran* tran, unsigned long instanceId, std::vector<DbRow>& found, std::string& error);
// The lowest instance of the client's agent named `name` (id).
long named(DBtran* tran, unsigned long clientId, unsigned long appTypeId, const std::string& name,
           std::vector<DbRow>& found, std::string& error);
// Whether an instance of the client's agent other than `instanceId` is named `name`.
long otherNamed(DBtran* tran, const std::string& name, unsigned long instanceId, unsigned long clientId,
                unsigned long appTypeId, bool& found, std::string& error);
long rename(DBtran* tran, unsigned long instanceId, const std::string& name, long long status, std::string& error);
long setStatus(DBtran* tran, unsigned long instanceId, long long status, std::string& error);
// The instance row every agent without one of its own shares, unless it is stored.
long addShared(DBtran* tran, long long instanceId, const std::string& name, std::string& error);

}  // namespace InstanceRows
