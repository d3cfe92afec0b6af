#pragma once
// The instances of clients' agents as the configuration services find,
// check and move them (APP_Application, APP_InstanceName, APP_InstanceProp
// and the rows that belong to an instance). Each call runs on `tran` (null:
// the thread's connection) and answers 0 or the database's code, with its
// text in `error`.

#include "platform/db/DbValue.h"

#include <string>
#include <vector>

class DBtran;

namespace InstanceConfigurationRows {

// The client's instances (of the agent `appTypeId` alone when it is not 0),
// by agent and instance: instance, its name, agent, agent name, client,
// client name ('' for a name not stored).
long ofClient(long long clientId, long long appTypeId, std::vector<DbRow>& found, DBtran* tran, std::string& error);
// One row when the client's agent has the instance.
long onClient(long long instanceId, long long clientId, long long appTypeId, std::vector<DbRow>& found, DBtran* tran,
              std::string& error);
// One row when another instance names the instance as its "Admin Instance Id".
long namedAsAdmin(int instanceId, std::vector<DbRow>& found, DBtran* tran, std::string& error);
// The clients that hold an instance of the name and agent (on the client
// named `clientName` alone when it is not ''), by client: client, instance.
long named(const std::string& instanceName, unsigned long appTypeId, const std::string& clientName,
           std::vector<DbRow>& found, DBtran* tran, std::string& error);
// Gives every row of the instance of the agent on client `fromClientId` to
// client `toClientId`: its subclients, schedules, activity control,
// operation windows and role associations; `table` names the table of a
// failure.
long move(unsigned long instanceId, unsigned long appTypeId, unsigned long fromClientId, unsigned long toClientId,
          const char*& table, DBtran* tran, std::string& error);

}  // namespace InstanceConfigurationRows
