-- Job-controller filters: one row per filter, its name unique per flag value
-- and user; the number is the console's, the definition its text of the filter.

CREATE TABLE IF NOT EXISTS APP_JobCtrlFilter (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    flag INTEGER NOT NULL DEFAULT 0,
    userId INTEGER NOT NULL DEFAULT 0,
    number INTEGER NOT NULL DEFAULT 0,
    definition TEXT NOT NULL DEFAULT ''
);
