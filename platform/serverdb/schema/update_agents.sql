-- The update agents (software caches), as their table class describes them;
-- the generated DDL takes precedence once a class defines the table.
CREATE TABLE IF NOT EXISTS "PatchUpdateAgentInfo" (
    "id" INTEGER PRIMARY KEY AUTOINCREMENT,
    "clientId" INTEGER NOT NULL DEFAULT 0,
    "isLocalDrive" INTEGER NOT NULL DEFAULT 0,
    "cachePath" TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    "username" TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    "passwd" TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    "isEnabled" INTEGER NOT NULL DEFAULT 0,
    "autoSyncWithOQ" INTEGER NOT NULL DEFAULT 0,
    "inSyncWithOQ" INTEGER NOT NULL DEFAULT 0,
    "isDeleted" INTEGER NOT NULL DEFAULT 0,
    "packageStatus" INTEGER NOT NULL DEFAULT 0,
    "SWSharePath" TEXT NOT NULL DEFAULT '' COLLATE NOCASE
);
