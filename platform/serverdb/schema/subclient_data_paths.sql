-- The data paths a subclient is associated with: one row per association,
-- in the order they were made. `kind` tells the association's kind.

CREATE TABLE IF NOT EXISTS APP_SubclientDataPath (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    subclientId INTEGER NOT NULL DEFAULT 0,
    dataPathId INTEGER NOT NULL DEFAULT 0,
    kind INTEGER NOT NULL DEFAULT 0,
    copyId INTEGER NOT NULL DEFAULT 0,
    archGroupId INTEGER NOT NULL DEFAULT 0,
    flags INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS APP_SubclientDataPath_by_subclientId ON APP_SubclientDataPath (subclientId);
