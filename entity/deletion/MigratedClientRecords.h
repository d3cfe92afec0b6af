#pragma once
// What both sides of a client's move read and write: the records of what a
// migration switched off (HJMDisabledEntities), the client's media-server
// row (MMHost) and the audit parameter naming the client.

#include "platform/event/EvMessageContainer.h"

#include <string>

class DBtran;

// The kinds of HJMDisabledEntities rows: an activity kind, a data path.
constexpr int kDisabledActivity = 1, kDisabledDataPath = 2;
// The offline reason of a media server taken offline by a migration.
constexpr int kOfflineForMigration = 6;

// Whether the client's record of `value` of kind `type` exists, on `tran`.
struct RecordLookup {
    int status = 0;  // 0 read, else the database's code
    bool recorded = false;
    std::string error;
};
RecordLookup findRecord(int clientId, int type, int value, DBtran* tran);
// Records it; 0, or the database's code with its text in `error`.
int recordDisabled(int clientId, int type, int value, DBtran* tran, std::string& error);

// The client's MMHost row (only when offline for a migration with
// `migratedOnly`), read on `tran` with `isolation`: a read error is logged
// under `tag` ("Error. Failed to get Brankel ...") and answers `read` false.
struct MediaServerRead {
    bool read = false;
    bool found = false;
};
MediaServerRead readMediaServer(int clientId, bool migratedOnly, DBtran* tran, unsigned isolation, const char* tag,
                                const std::string& clientName);
// Takes the media server offline for the migration (reason 6, `now`), or
// brings it online; a failure is logged under `tag`.
bool markMediaServerOffline(int clientId, unsigned long now, DBtran* tran, const char* tag,
                            const std::string& clientName);
bool markMediaServerOnline(int clientId, unsigned long now, const char* tag, const std::string& clientName);

// The audit parameter naming the client.
EvMessageContainer clientAuditParameter(const std::string& clientName);
