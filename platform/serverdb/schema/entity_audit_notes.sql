-- The audit notes written on entities, one row a note: the note's text and
-- its App::EntityAudit record as written, by whom and when.
CREATE TABLE IF NOT EXISTS APP_EntityAuditNote (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    entityType INTEGER NOT NULL,
    entityId INTEGER NOT NULL,
    userId INTEGER NOT NULL DEFAULT 0,
    created INTEGER NOT NULL DEFAULT 0,
    note TEXT NOT NULL DEFAULT '',
    entry TEXT NOT NULL DEFAULT ''
);

CREATE INDEX IF NOT EXISTS APP_EntityAuditNote_by_entity ON APP_EntityAuditNote (entityType, entityId);
