-- The e-mail associations of a mailbox subclient, by discovery type: one row
-- an entry, keyed by its kind (1 a user by its GUID, 2 a mailbox database
-- and 3 an AD group by name, 4 a PST-ingestion task by its text) and key;
-- `entry` is the association (a Jov::EmailAssociation) as stored.
CREATE TABLE IF NOT EXISTS APP_EmailPolicyAssoc (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    subclientId INTEGER NOT NULL,
    discoverType INTEGER NOT NULL,
    kind INTEGER NOT NULL,
    entryKey TEXT NOT NULL COLLATE NOCASE,
    entry TEXT NOT NULL,
    UNIQUE (subclientId, discoverType, kind, entryKey)
);
