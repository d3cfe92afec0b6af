#pragma once
// The SQL Server agent's records of its databases, files and backups
// (sqlDatabase, sqlDatabaseBackupSet, sqlFile, sqlFileGroup,
// sqlFileSubClient, sqlFileSubClientContent, sqldbbackupinfo,
// sqlfileBackupinfo). Each call runs on `tran` (null: the thread's
// connection) and answers 0 or the database's code, with its text in
// `error` when given; a removal of several statements stops at the first
// that fails.

#include "platform/db/DbValue.h"

#include <string>
#include <vector>

class DBtran;

namespace SqlServerRecordRows {

// Removes the backup records of the instances of the client's agent, their files first.
long removeAgentBackups(unsigned long clientId, unsigned long appType, std::string* error);
// Removes the backup records of the instance, their files first.
long removeInstanceBackups(unsigned long instanceId, std::string* error);
// Marks the file subclient of the subclient deleted.
long markFileSubclientDeleted(unsigned long subclientId, DBtran* tran, std::string* error);
// Counts the databases of the backup set, one row: the database rows, the backup-set rows.
long countBackupSetDatabases(unsigned long backupSetId, std::vector<DbRow>& found, std::string* error);
// Removes the backup records of the backup set's subclients on the client,
// then its databases with their files, file groups and file subclients.
long removeBackupSet(unsigned long backupSetId, unsigned long clientId, std::string* error);

}  // namespace SqlServerRecordRows
