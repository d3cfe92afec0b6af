-- The consistency points of a file-replication set (the set's id is its
-- backup set id), one row per point.
CREATE TABLE IF NOT EXISTS APP_ConsistencyPoint (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    repSetId INTEGER NOT NULL DEFAULT 0,
    created INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS APP_ConsistencyPoint_by_repSetId ON APP_ConsistencyPoint (repSetId);
