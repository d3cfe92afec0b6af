#pragma once
// The default number of backup data streams of an agent, exported for the
// modules that load the library.

#include <string>

// 0, 2, 4 or 5 streams, or -1 when the agent type has no default.
int getDefaultNumberofBackupStreams(int appType, int clientId, int instanceId, void* tran);
// The service pack and its sub-level from a client's version text; both 0 when absent.
void ParseSPVersionInfo(std::string version, int& servicePack, int& subLevel);
