-- HJPs: one row each, named and numbered like a client, with two client
-- lists and two application-type lists (listKind 1 the first, 2 the second),
-- each entry once, in the order the request gave them (position).

CREATE TABLE IF NOT EXISTS APP_HJP (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT NOT NULL COLLATE NOCASE UNIQUE,
    created INTEGER NOT NULL DEFAULT 0,
    modified INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE IF NOT EXISTS APP_HJPClient (
    hjpId INTEGER NOT NULL,
    listKind INTEGER NOT NULL,
    clientId INTEGER NOT NULL,
    position INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (hjpId, listKind, clientId)
);

CREATE TABLE IF NOT EXISTS APP_HJPAppType (
    hjpId INTEGER NOT NULL,
    listKind INTEGER NOT NULL,
    appTypeId INTEGER NOT NULL DEFAULT 0,
    appTypeName TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    position INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (hjpId, listKind, appTypeName)
);
