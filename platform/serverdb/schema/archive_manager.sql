-- What the archive manager keeps of an application id beside its archive
-- files: snapshots that are mounted, the content index in a search cloud,
-- and the requests to age a subclient's file-level-archive index.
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
