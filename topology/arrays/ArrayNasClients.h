#pragma once
// The NAS client that stands for a storage array: created for a new entry
// on the caller's transaction, with owner permissions, NAS client type,
// release, version and time zone, and tied to the array's entry in the
// snapshot tables.

#include "topology/arrays/ArrayRecords.h"

#include <string>

class DBtran;

// 0 with the new client's id in entry.arrayInfo.client.id, else the code
// with `errorText` set. A Huawei entry without aliases is created on its
// control host and `errorText` holds the warning for the caller's answer.
long addNASClientForArray(ArrayClientDetails& entry, std::string& versionText, std::string& errorText,
                          unsigned long userId, DBtran* tran, unsigned long localeId, bool fromCommandLine);

// Ties the control host to the client in SMControlHost, SMArray and
// SMArrayCtrlHostMap (soft-deleted rows revived): 0, or the database's code
// with its text.
long ConfigureSMArrayEntries(_AppSnapInfo snapInfo, unsigned long clientId, std::string& errorText, DBtran* tran);
