-- The snapshot clones requested for live browses, one row per recovery
-- point (its job and its point number), for the snapshot manager to make.
CREATE TABLE IF NOT EXISTS APP_SnapCloneOperation (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    userId INTEGER NOT NULL DEFAULT 0,
    operation INTEGER NOT NULL DEFAULT 0,
    jobId INTEGER NOT NULL DEFAULT 0,
    pointNumber INTEGER NOT NULL DEFAULT 0,
    subclientId INTEGER NOT NULL DEFAULT 0,
    requested INTEGER NOT NULL DEFAULT 0
);
