-- Saved credentials (entity kind 143 of the rights model): a name, an account
-- whose password is kept in its stored form, and the user who owns it; and
-- the entities that use one (entity type 5 an instance), each association
-- with a number of its own.
CREATE TABLE IF NOT EXISTS APP_Credential (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT NOT NULL COLLATE NOCASE UNIQUE,
    userName TEXT NOT NULL DEFAULT '',
    password TEXT NOT NULL DEFAULT '',
    ownerUserId INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE IF NOT EXISTS APP_CredentialAssoc (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    credentialId INTEGER NOT NULL REFERENCES APP_Credential (id),
    entityType INTEGER NOT NULL,
    entityId INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS APP_CredentialAssoc_by_entity ON APP_CredentialAssoc (entityType, entityId);
