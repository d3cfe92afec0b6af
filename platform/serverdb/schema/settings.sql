-- The Halvorn's global parameters (one row per name, the value as text).
-- Created here unless the generated tables already hold it.
CREATE TABLE IF NOT EXISTS QZGlobalParam (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    value TEXT,
    created INTEGER NOT NULL DEFAULT 0,
    modified INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS QZGlobalParam_name ON QZGlobalParam (name COLLATE NOCASE);
