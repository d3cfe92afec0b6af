-- The software rows the server records for a client it creates itself (a
-- pseudo client): the base row (kind 4, no agent) and the agent's package.
CREATE TABLE IF NOT EXISTS simClientApps (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    clientId INTEGER NOT NULL,
    simOperatingSystemId INTEGER NOT NULL DEFAULT 0,
    release TEXT NOT NULL DEFAULT '',
    kind INTEGER NOT NULL DEFAULT 0,
    appTypeId INTEGER NOT NULL DEFAULT 0,
    flags INTEGER NOT NULL DEFAULT 0,
    simPackageID INTEGER NOT NULL DEFAULT 0
);

CREATE INDEX IF NOT EXISTS simClientApps_by_clientId ON simClientApps (clientId);
