-- The user and user-group mappings of the sites of object-server subclients:
-- one row per site and principal (kind 1 a user, 2 a user group), as the
-- subclient's last accepted content names them.
CREATE TABLE IF NOT EXISTS APP_ObjServerSiteMapping (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    subclientId INTEGER NOT NULL,
    siteUrl TEXT NOT NULL COLLATE NOCASE,
    principal TEXT NOT NULL COLLATE NOCASE,
    principalKind INTEGER NOT NULL,
    created INTEGER NOT NULL DEFAULT 0,
    UNIQUE (subclientId, siteUrl, principal, principalKind)
);
