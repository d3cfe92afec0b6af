#pragma once
// Small services the storage-array requests share: multi-site mode and the
// clients fit for it, the last access node that reached an array, an
// entry's stored name, controllers, credential and region, and whether a
// client's host name is one of an array's aliases. Failures show only in the
// answer (false, 0, or the output left as it was) and a log line.

#include "topology/arrays/ArrayRecords.h"

#include <cstdint>
#include <string>
#include <vector>

class DBtran;

// True when the parameter MMS2_CONFIG_SNAP_MULTI_TENANT_SITE is 1.
bool IsMultiSiteEnabled();
// True when the client may serve multi-site array work (feature release
// 11.23, SP23, and later).
bool isClientMultiSiteEnabled(int32_t clientId);

// The input of the last-access-node query for a control host.
void buildXMLToGetLastAccessNodeForArray(int32_t controlHostId, std::string& xml);
// True with the client of the last access node that reached the array.
bool getLastSeenBZForArrayFromArrayNum(int32_t controlHostId, uint64_t& clientId);

// The stored name (SMArrayId) of a control host; empty when it cannot be read.
void getArrayNameFromDB(int32_t controlHostId, std::string& name, DBtran* tran);
// The controllers recorded for a control host, appended, each with the one
// option "Pruning" (on for an option value above 0).
void populateArrayControllerList(int32_t controlHostId, std::vector<ArrayController>& controllers);
// The credential of an association; `credential` is left as it was when
// none is found.
void populateCredentialsFromCredMgr(int32_t assocId, CredentialEntity& credential);
// The region of a control host (the "Region ID" advanced setting), 0 for none.
int32_t getArrayRegionId(int32_t controlHostId);

// True when the address the host name resolves to is an alias of the array.
bool checkIfArrayMatchedByClientHostName(const std::string& hostName, const std::vector<ArrayInterface>& aliases);

// The text less its part from the first "[" through the last "]", when both
// are there in that order; else the text whole.
std::string withoutBracketedPart(const std::string& text);
