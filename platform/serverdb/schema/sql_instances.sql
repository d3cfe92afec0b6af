-- What the SQL Server agent reported of each of its instances: the server,
-- its version, the undo file path and the login the agent uses (the SQL
-- login and the Windows account are one credential; its password in the
-- stored form of the password service).
CREATE TABLE IF NOT EXISTS sqlInstance (
    instanceId INTEGER PRIMARY KEY,
    serverName TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    majorVersion INTEGER NOT NULL DEFAULT 0,
    minorVersion INTEGER NOT NULL DEFAULT 0,
    buildNumber INTEGER NOT NULL DEFAULT 0,
    undoFilePath TEXT NOT NULL DEFAULT '',
    sqlUser TEXT NOT NULL DEFAULT '',
    sqlPassword TEXT NOT NULL DEFAULT ''
);
