-- What the SQL Server agent keeps of the database behind each of its backup
-- sets: whether the next backup may or must be full, the file-level full
-- backups, and the database's system flags.
CREATE TABLE IF NOT EXISTS sqlDatabaseBackupSet (
    backupSetId INTEGER PRIMARY KEY,
    nextFullAllowed INTEGER NOT NULL DEFAULT 0,
    fileFullOn INTEGER NOT NULL DEFAULT 0,
    nextFileFullAllowed INTEGER NOT NULL DEFAULT 0,
    systemFlags INTEGER NOT NULL DEFAULT 0,
    nextFullOn INTEGER NOT NULL DEFAULT 0
);
