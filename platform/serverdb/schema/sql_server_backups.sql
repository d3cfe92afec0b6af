-- The SQL Server agent's backup records. Names are kept once in sqlNames2
-- (type 2 file group, 3 physical file, 4 logical file, others for
-- databases) and referenced through sqlNames. A database backup record
-- (sqldbbackupinfo: type 'D', 'P' or 'L') holds its file records
-- (sqlfileBackupinfo). Analysis Services backups keep their partitions and
-- the archive files that hold them.

CREATE TABLE IF NOT EXISTS sqlNames2 (
    id INTEGER PRIMARY KEY,
    type INTEGER NOT NULL DEFAULT 0,
    name TEXT NOT NULL DEFAULT '' COLLATE NOCASE
);

CREATE TABLE IF NOT EXISTS sqlNames (
    id INTEGER PRIMARY KEY,
    type INTEGER NOT NULL DEFAULT 0,
    sqlid INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE IF NOT EXISTS sqldbbackupinfo (
    id INTEGER PRIMARY KEY,
    instanceId INTEGER NOT NULL DEFAULT 0,
    sqlNameId INTEGER NOT NULL DEFAULT 0,
    dbId INTEGER NOT NULL DEFAULT 0,
    type TEXT NOT NULL DEFAULT '',
    jobId INTEGER NOT NULL DEFAULT 0,
    backupFinishTime INTEGER NOT NULL DEFAULT 0,
    -- 1 a streamed backup, 2 a snapshot
    backupKind INTEGER NOT NULL DEFAULT 1
);

CREATE TABLE IF NOT EXISTS sqlfileBackupinfo (
    id INTEGER PRIMARY KEY,
    sqlDBbackupinfoId INTEGER NOT NULL DEFAULT 0,
    sqlNameFgId INTEGER NOT NULL DEFAULT 0,
    sqlNamePhyId INTEGER NOT NULL DEFAULT 0,
    sqlNameLogId INTEGER NOT NULL DEFAULT 0,
    type INTEGER NOT NULL DEFAULT 0,
    pageSize INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS sqlfileBackupinfo_backup ON sqlfileBackupinfo (sqlDBbackupinfoId);

CREATE TABLE IF NOT EXISTS sqlAnalysisDbBackupInfo (
    id INTEGER PRIMARY KEY,
    instanceId INTEGER NOT NULL DEFAULT 0,
    appId INTEGER NOT NULL DEFAULT 0,
    backup_finish_Date INTEGER NOT NULL DEFAULT 0,
    databaseName TEXT NOT NULL DEFAULT '' COLLATE NOCASE
);

CREATE TABLE IF NOT EXISTS sqlAnalysisFileBackupInfo (
    id INTEGER PRIMARY KEY,
    sqlAnalysisDbBackupInfoId INTEGER NOT NULL DEFAULT 0,
    cube_name TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    measure_group TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    partition TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    original_location TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    size INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE IF NOT EXISTS sqlAnalysisArchiveInfo (
    aFileId INTEGER NOT NULL DEFAULT 0,
    halvornId INTEGER NOT NULL DEFAULT 0,
    sqlAnalysisDbBackupFileId INTEGER NOT NULL DEFAULT 0
);
