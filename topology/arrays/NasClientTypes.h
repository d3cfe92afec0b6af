#pragma once
// The change of a NAS client's type (1 and 3 file servers that can host
// vServers, 2 and 4 vServers tied to a cluster client) and the save of a
// vServer's array entry.

#include "topology/arrays/ArrayRecords.h"

#include <string>

class DBtran;

// Changes the type of client arrayInfo.client.id to arrayInfo.nasClientType,
// joining cluster arrayInfo.clusterClient.id (0: none) for a vServer type:
// 0, or the failure's code with `errorText` set. The type is set even when a
// later step fails; the caller's transaction then rolls it back.
long changeNASClientType(ArrayClientDetails& entry, std::string& errorText, unsigned long userId, DBtran* tran);

// Discovers, matches and saves the array entry of one vServer, tied to its
// NAS client: 0 with the entry replaced by the saved form, or the code.
long setArrayDetailsForVServer(ArrayClientDetails& entry, std::string& errorText, unsigned long userId, DBtran* tran);
