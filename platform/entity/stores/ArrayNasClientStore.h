#pragma once
// The NAS clients of storage arrays in the entity store: creating one on
// the caller's transaction, its version properties, the NAS types of the
// array vendors, and the snapshot tables that tie an array to its client.

#include "platform/services/StorageArrayRecords.h"

#include <string>

class ClientProperties;
class DBtran;
class EvMessageContainer;

// Creates the client of `record` (its first text the host name, its sixth
// the client name, the host name when empty) as a NAS client of the NAS
// code in its third field, on `tran`. True with `clientId`; false with
// `clientId` 0 when a client of that name exists, or -1 with `messages`
// naming a failure of the store.
bool AddNasClientOQ(const ncwAddNasClientV4& record, long& clientId, EvMessageContainer& messages, DBtran* tran);

// The client's NAS code and the array's version text as its properties.
bool SetNASClientVersion(ClientProperties& properties, unsigned long clientId, int nasCode,
                         const std::string& versionText, DBtran* tran, bool, bool, bool);

// The array vendors' NAS types and the client operating systems of NAS
// types, one table: 0 for a vendor or type it does not name.
struct NasUtil {
    static int getOsTypeFromArrayEngine(const std::string& vendorName);
    static int getClientOsIdFromOsType(int nasType);
};

// Ties control host `controlHostId` to client `clientId`: its ClientId, the
// SMArray row of the array name and client, and the SMArrayCtrlHostMap row,
// reviving soft-deleted rows. 0, or the database's code with its text.
int configureSnapshotArrayRows(unsigned long controlHostId, const std::string& arrayName, unsigned long clientId,
                               std::string& error, unsigned long& arrayId, DBtran* tran);
