-- Client updates waiting for the client-update service: one row per work
-- item, written in the transaction of the request that queues it, so that an
-- item goes only when that request commits.
CREATE TABLE IF NOT EXISTS APP_WorkQueue (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    token INTEGER NOT NULL DEFAULT 0,
    clientId INTEGER NOT NULL DEFAULT 0,
    secondId INTEGER NOT NULL DEFAULT 0,
    details TEXT NOT NULL DEFAULT '',
    flags INTEGER NOT NULL DEFAULT 0,
    queued INTEGER NOT NULL DEFAULT 0
);
