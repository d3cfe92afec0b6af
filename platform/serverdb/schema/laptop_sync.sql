-- Laptop clients' change rows and synchronisation state, kept by the
-- periodic trigger job.
--
-- A change row a trigger recorded for a laptop client: the work item
-- (`token`, `secondId`, `details`) it asks for and when it was recorded
-- (seconds since 1970). The job moves the rows older than its cut-off to
-- APP_WorkQueue, except those of offline clients, which wait (and are merged
-- every twelve hours) until the client is back.
CREATE TABLE IF NOT EXISTS APP_HJSTriggerRow (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    clientId INTEGER NOT NULL,
    token INTEGER NOT NULL,
    secondId INTEGER NOT NULL DEFAULT 0,
    details TEXT NOT NULL DEFAULT '',
    changeTime INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS APP_HJSTriggerRow_changeTime ON APP_HJSTriggerRow (changeTime);
CREATE INDEX IF NOT EXISTS APP_HJSTriggerRow_item ON APP_HJSTriggerRow (clientId, token, secondId, changeTime);

-- A laptop client: offline (non-zero) or not, and its synchronisation
-- state, 0 in sync, 1 a full reload asked, 2 failed, since `syncTime`.
CREATE TABLE IF NOT EXISTS APP_HJSLaptopClient (
    clientId INTEGER PRIMARY KEY,
    offline INTEGER NOT NULL DEFAULT 0,
    syncState INTEGER NOT NULL DEFAULT 0,
    syncTime INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS APP_HJSLaptopClient_sync ON APP_HJSLaptopClient (syncState, syncTime);

-- The change-tracking cache of client properties: each client's current
-- value of each property (the newest current APP_ClientProp row).
CREATE TABLE IF NOT EXISTS CT_ClientProperties (
    clientId INTEGER NOT NULL,
    attrName TEXT NOT NULL,
    attrVal TEXT,
    PRIMARY KEY (clientId, attrName)
);
