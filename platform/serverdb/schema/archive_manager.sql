-- What the archive manager keeps of an application id beside its archive
-- files: snapshots that are mounted, the content index in a search cloud,
-- the requests to age a subclient's file-level-archive index, and the
-- archive pipelines of the clients.
CREATE TABLE IF NOT EXISTS archSnapMount (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    appId INTEGER NOT NULL DEFAULT 0,
    mountPath TEXT NOT NULL DEFAULT ''
);
CREATE INDEX IF NOT EXISTS archSnapMount_by_appId ON archSnapMount (appId);

CREATE TABLE IF NOT EXISTS archOnlineContentIndex (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    cloudId INTEGER NOT NULL DEFAULT 0,
    halvornId INTEGER NOT NULL DEFAULT 0,
    appId INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE IF NOT EXISTS archFlaAgeingRequest (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    halvornId INTEGER NOT NULL DEFAULT 0,
    appId INTEGER NOT NULL DEFAULT 0,
    requested INTEGER NOT NULL DEFAULT 0
);

-- The archive pipelines of a client: the data paths it opens under one of
-- its host names.
CREATE TABLE IF NOT EXISTS archPipeLine (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    clientId INTEGER NOT NULL DEFAULT 0,
    hostName TEXT NOT NULL DEFAULT ''
);
