-- The session endpoints a user group of a vCloud organisation signs in at.
CREATE TABLE IF NOT EXISTS UMUserGroupEndpoints (
    groupId INTEGER PRIMARY KEY REFERENCES UMGroups (id),
    kind INTEGER NOT NULL DEFAULT 0,
    sessionUrl TEXT NOT NULL DEFAULT '',
    sessionsUrl TEXT NOT NULL DEFAULT ''
);
