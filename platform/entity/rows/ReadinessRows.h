#pragma once
// The readiness checks' runs (RptHJReadinessRun) and the results they store
// as current properties of clients (APP_ClientProp) and agents
// (APP_JOVProp). Each call runs on the thread's connection and answers 0 or
// the database's code, with its text in `error`.

#include "platform/db/DbValue.h"

#include <string>
#include <vector>

namespace ReadinessRows {

// The client the run checks (no row when the run is not recorded): clientId.
long runClient(const DbValue& runId, std::vector<DbRow>& found, std::string* error);
// The stored results of the name, by row: componentNameId, attrVal; of the client,
long ofClient(const std::string& attribute, unsigned long clientId, std::vector<DbRow>& found, std::string* error);
// of the client's agent,
long ofAgent(const std::string& attribute, unsigned long clientId, unsigned long appType, std::vector<DbRow>& found,
             std::string* error);
// and of every agent of the clients.
long ofAgentsOf(const std::string& attribute, const std::vector<unsigned long>& clientIds, std::vector<DbRow>& found,
                std::string* error);

}  // namespace ReadinessRows
