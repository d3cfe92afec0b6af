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
// Marks the older agent's file subclient of the subclient deleted (its file
// groups and files no longer count as configured): 1, else 0 with the
// reason in `lastError`. A subclient without one has nothing to mark.
int sqlAppIdSubClientMarkDelete(const char* focus, unsigned long subclientId, KZLastError& lastError, DBtran* tran);
// Whether the databases of the backup set may be deleted: 1 when their
// records can be read, else 0 with the reason in `lastError`.
int sqlCheckForDatabaseDeletionAllowed(const char* focus, unsigned long halvornId, unsigned long clientId,
                                       unsigned long backupSetId, KZLastError& lastError);
// Removes the records of the backup set: the older agent's database (its
// file groups, files and file subclients), the switches of its next backups
// and the backup records its subclients made. 1, else 0 with the reason in
// `lastError`.
int sqlAppIdBackupSetDelete(const char* focus, unsigned long halvornId, unsigned long clientId,
                            unsigned long instanceId, unsigned long backupSetId, KZLastError& lastError);
