-- What the older SQL Server agent records of a file beside its record in
-- the backup catalogue (sqlfileBackupinfo): SQL Server's own numbers of the
-- file group (0 the transaction log) and of the file, and the file's size
-- and maximum size.
CREATE TABLE IF NOT EXISTS sqlfileBackupLocalInfo (
    sqlfileBackupinfoId INTEGER PRIMARY KEY,
    localFgId INTEGER NOT NULL DEFAULT 0,
    localFileId INTEGER NOT NULL DEFAULT 0,
    size INTEGER NOT NULL DEFAULT 0,
    maxSize INTEGER NOT NULL DEFAULT 0
);
-- The older agent finds a database's backups by its name, and a backup's
-- data archive files by its job.
CREATE INDEX IF NOT EXISTS sqlNames2_by_name ON sqlNames2 (name);
CREATE INDEX IF NOT EXISTS sqlNames_by_sqlid ON sqlNames (sqlid);
CREATE INDEX IF NOT EXISTS sqldbbackupinfo_by_name ON sqldbbackupinfo (sqlNameId);
CREATE INDEX IF NOT EXISTS archFile_by_job ON archFile (jobId, fileType);
