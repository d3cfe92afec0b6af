#pragma once
// Array entries told apart by the unique identifier each array reports and
// by their aliases: the stored entries an entry's aliases conflict with, the
// repair that asks those entries for their unique identifiers through their
// recorded access nodes and stores them, and the operator's text of a check
// outcome (arrayInfo.duplicateStatus).

#include "topology/arrays/ArrayRecords.h"

#include <cstdint>
#include <list>
#include <map>
#include <set>
#include <string>

class DBtran;

// Reads the comma list of conflicting control hosts: each host not yet in
// `hosts` is added there and, when its entry can be read, to the entry's
// conflicting arrays, so that an entry lists only the hosts no earlier entry
// of the same check listed.
void tokenizeAndGetDuplicateHostsInfo(std::set<int32_t>& hosts, const std::string& duplicateHostIds,
                                      ArrayClientDetails& entry, DBtran* tran);

// Fetches the unique identifier and aliases of every host, in ascending
// order, and stores them in the caller's transaction: 0 repaired, 3 when a
// fetch failed (nothing is stored), 4 when the store failed. Only hosts the
// user may manage are asked; any other host is a failed fetch.
long updateControlHostUniqueIdHelper(const std::set<int32_t>& hosts, uint32_t userId, DBtran* tran);

// 0 with the host's unique identifier and aliases in `info`, asked through
// its recorded access node; else 1.
long getControlHostUniqueIdAndAliasList(int32_t controlHostId, DBtran* tran, ArrayInfo& info);

// The input of SMUpdateControlHostUniqueId for the fetched hosts.
void buildXMLForUpdateControlHostUniqueId(const std::map<int32_t, ArrayInfo>& infos, std::string& xml);
// True when the fetched identifiers and aliases were stored.
bool updateControlHostUniqueId(const std::string& xml, DBtran* tran);

// The operator's text for the entry's duplicateStatus; an array-management
// entry (the array save) or a vServer, whose status 1 is reset to 0.
void getErrorString(ArrayClientDetails& entry, std::string& text, DBtran* tran, bool isArrayEntry);
