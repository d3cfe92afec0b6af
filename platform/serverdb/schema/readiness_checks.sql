-- One row per Halvorn readiness check started from the console.
CREATE TABLE IF NOT EXISTS RptHJReadinessRun (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    mode INTEGER NOT NULL DEFAULT 0,
    clientId INTEGER NOT NULL DEFAULT 0,
    userId INTEGER NOT NULL DEFAULT 0,
    options TEXT NOT NULL DEFAULT '',
    created INTEGER NOT NULL DEFAULT 0
);
