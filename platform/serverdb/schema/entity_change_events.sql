-- Entity changes published for change tracking: one row per event, the
-- changed entity's type and id, the operation, the event's flags and the
-- entity and payload texts as they were sent.
CREATE TABLE IF NOT EXISTS APP_EntityChangeEvent (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    entityType INTEGER NOT NULL DEFAULT 0,
    entityId INTEGER NOT NULL DEFAULT 0,
    operation INTEGER NOT NULL DEFAULT 0,
    flags INTEGER NOT NULL DEFAULT 0,
    entity TEXT NOT NULL DEFAULT '',
    payload TEXT NOT NULL DEFAULT '',
    sent INTEGER NOT NULL DEFAULT 0
);
