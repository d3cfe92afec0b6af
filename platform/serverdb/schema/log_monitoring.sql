-- The subclients whose logs a monitoring policy watches; such a subclient
-- may not be deleted.

CREATE TABLE IF NOT EXISTS LMPolicySubclient (
    policyId INTEGER NOT NULL,
    subclientId INTEGER NOT NULL,
    PRIMARY KEY (policyId, subclientId)
);

CREATE INDEX IF NOT EXISTS LMPolicySubclient_by_subclientId ON LMPolicySubclient (subclientId);

-- Log-monitoring policies by type (1 continuous); indexTime is when their
-- processing started (seconds since the epoch, 0 before).
CREATE TABLE IF NOT EXISTS LMPolicy (
    id INTEGER PRIMARY KEY,
    name TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    type INTEGER NOT NULL DEFAULT 0,
    indexTime INTEGER NOT NULL DEFAULT 0
);

-- The continuous monitoring state of an entity (a client group, or a client
-- and the path below it, zeros past its end) as the log-monitoring service
-- accepted it, and when.
CREATE TABLE IF NOT EXISTS LMContinuousState (
    clientGroupId INTEGER NOT NULL DEFAULT 0,
    clientId INTEGER NOT NULL DEFAULT 0,
    appTypeId INTEGER NOT NULL DEFAULT 0,
    instanceId INTEGER NOT NULL DEFAULT 0,
    backupSetId INTEGER NOT NULL DEFAULT 0,
    subclientId INTEGER NOT NULL DEFAULT 0,
    state INTEGER NOT NULL,
    modified INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (clientGroupId, clientId, appTypeId, instanceId, backupSetId, subclientId)
);
