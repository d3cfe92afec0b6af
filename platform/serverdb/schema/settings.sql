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

-- Additional settings (registry keys pushed to clients) of an entity, one
-- row per key path and name. A protected value is kept in stored form only.
CREATE TABLE IF NOT EXISTS KzEntityRegistryKeys (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    entityType INTEGER NOT NULL,
    entityId INTEGER NOT NULL,
    keyPath TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    keyName TEXT NOT NULL COLLATE NOCASE,
    valueType TEXT NOT NULL DEFAULT '',
    value TEXT NOT NULL DEFAULT '',
    protectedValue TEXT NOT NULL DEFAULT '',
    comment TEXT NOT NULL DEFAULT '',
    modified INTEGER NOT NULL DEFAULT 0,
    UNIQUE (entityType, entityId, keyPath, keyName)
);
