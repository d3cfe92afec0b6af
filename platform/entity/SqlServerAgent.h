#pragma once
// The SQL Server agent library's side of an agent's deletion: the backup
// records it keeps for the agent's instances. Works on the thread's open
// transaction.

#include "platform/event/KZLastError.h"

class DBtran;

// 1 when the records are gone, else 0 with the reason in `lastError`.
int sqlAppIdDelete(const char* focus, unsigned long halvornId, unsigned long clientId, unsigned long appType,
                   KZLastError& lastError);
// 1 when the records of the instance are gone, else 0 with the reason in `lastError`.
int sqlAppIdInstanceDelete(const char* focus, unsigned long halvornId, unsigned long clientId, unsigned long instanceId,
                           KZLastError& lastError);
// The agent's records of the subclient are marked deleted. The library keeps
// no record by subclient yet, so there is nothing to mark: 1.
int sqlAppIdSubClientMarkDelete(const char* focus, unsigned long subclientId, KZLastError& lastError, DBtran* tran);
// Whether the databases of the backup set may be deleted, and their records
// removed. The library keeps no record by backup set yet: both answer 1.
int sqlCheckForDatabaseDeletionAllowed(const char* focus, unsigned long halvornId, unsigned long clientId,
                                       unsigned long backupSetId, KZLastError& lastError);
int sqlAppIdBackupSetDelete(const char* focus, unsigned long halvornId, unsigned long clientId,
                            unsigned long instanceId, unsigned long backupSetId, KZLastError& lastError);
