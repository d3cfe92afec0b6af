-- The transaction log marks a SQL Server log backup recorded: per backup
-- (sqldbbackupinfo) each mark's name, its number and its time.
CREATE TABLE IF NOT EXISTS sqlLogMarkInfo (
    id INTEGER PRIMARY KEY,
    sqlDBbackupinfoId INTEGER NOT NULL DEFAULT 0,
    markName TEXT NOT NULL DEFAULT '',
    markNumber INTEGER NOT NULL DEFAULT 0,
    markTime INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS sqlLogMarkInfo_backup ON sqlLogMarkInfo (sqlDBbackupinfoId);
