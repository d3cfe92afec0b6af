#pragma once
// What the SQL Server agent reported of the database behind a backup set
// (sqlDatabaseBackupSet, one row per backup set).

#include <optional>
#include <string>

namespace SqlDatabaseBackupSetRows {

struct Row {
    long long nextFullAllowed = 0, fileFullOn = 0, nextFileFullAllowed = 0, systemFlags = 0, nextFullOn = 0;
};
// The backup set's row; nullopt when it has none. 0 or the database's code,
// with its text in `error`.
long read(long long backupSetId, std::optional<Row>& row, std::string& error);

}  // namespace SqlDatabaseBackupSetRows
