#pragma once
// The browse that refills the server's table-space, data-file and PDB
// tables of a database instance: the agent's browse program ("BROWSE -a
// halvorn:app") run for the Informix, Oracle and Db2 agents.

#include "agents/DataSetRequest.h"

class AgentsHandlers;
class LegacyCall;

namespace dbinstance {

// Runs the browse of the data set `record` names (its Halvorn as given):
// true when it returned 0 or the agent type has no browse; false after the
// failure was answered on `call`. The caller has checked the browse right.
bool browseToRepopulate(AgentsHandlers& manager, LegacyCall& call, const DataSetRecord& record);

}  // namespace dbinstance
