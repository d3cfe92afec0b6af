-- The Halvorn's global parameters (QZGlobalParam, a generated table): callers
-- pick a parameter by name.
CREATE INDEX IF NOT EXISTS QZGlobalParam_name ON QZGlobalParam (name COLLATE NOCASE);

-- The stored form of the client password given to Halvorns registered
-- offline; an administrator may change it.
INSERT INTO QZGlobalParam (name, value, created, modified)
SELECT 'OfflineHalvornClientPassword', 'a51c07d9e2b6f4380d1e9ca72b5f608e1', CAST(strftime('%s', 'now') AS INTEGER), 0
WHERE NOT EXISTS (SELECT 1 FROM QZGlobalParam WHERE name = 'OfflineHalvornClientPassword');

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

-- The keys removed from a client group since its last registry push: the
-- push withdraws them from the group's clients, then forgets them.
CREATE TABLE IF NOT EXISTS KzClientGroupRemovedRegistryKeys (
    clientGroupId INTEGER NOT NULL,
    keyPath TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    keyName TEXT NOT NULL COLLATE NOCASE,
    UNIQUE (clientGroupId, keyPath, keyName)
);

-- The users that receive the additional settings of a directory provider or
-- company (its keys under entity type 61), one row per user.
CREATE TABLE IF NOT EXISTS KzProviderRegistryUsers (
    providerId INTEGER NOT NULL,
    userId INTEGER NOT NULL,
    UNIQUE (providerId, userId)
);
