-- Content-indexing review sets (containers) and the users who own them.

CREATE TABLE IF NOT EXISTS Qr8Container (
    containerId INTEGER PRIMARY KEY,
    userId INTEGER NOT NULL DEFAULT 0,
    containerName TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    description TEXT NOT NULL DEFAULT ''
);
