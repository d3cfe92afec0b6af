-- Client-group properties by name (data-loss prevention): the current row of
-- a name has modified 0; a change closes it and adds a new current row.
CREATE TABLE IF NOT EXISTS APP_ClientGroupProp (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    componentNameId INTEGER NOT NULL DEFAULT 0,
    attrName TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    attrVal TEXT NOT NULL DEFAULT '',
    created INTEGER NOT NULL DEFAULT 0,
    modified INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS APP_ClientGroupProp_name ON APP_ClientGroupProp (componentNameId, attrName, modified);
-- The HTTP proxy of a client (entity type 3) or client group (28): the
-- App_HTTPProxySettings document as the console last set it.
CREATE TABLE IF NOT EXISTS APP_HTTPProxySettings (
    entityType INTEGER NOT NULL DEFAULT 0,
    entityId INTEGER NOT NULL DEFAULT 0,
    settings TEXT NOT NULL DEFAULT '',
    PRIMARY KEY (entityType, entityId)
);
