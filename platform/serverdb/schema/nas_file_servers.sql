-- NAS file servers and the media manager's records about them: the Brankel
-- associated with a file server, the data-access nodes of a client's agent
-- (in position order), and the SCM entries kept for a client.

CREATE TABLE IF NOT EXISTS NASFileServerBrankel (
    fileServerClientId INTEGER PRIMARY KEY,
    brankelClientId INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE IF NOT EXISTS APP_DataAccessNode (
    clientId INTEGER NOT NULL DEFAULT 0,
    appTypeId INTEGER NOT NULL DEFAULT 0,
    position INTEGER NOT NULL DEFAULT 0,
    nodeClientId INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (clientId, appTypeId, position)
);

CREATE TABLE IF NOT EXISTS MMScmInfo (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    clientId INTEGER NOT NULL DEFAULT 0,
    entry TEXT NOT NULL DEFAULT ''
);
CREATE INDEX IF NOT EXISTS MMScmInfo_clientId ON MMScmInfo (clientId);
