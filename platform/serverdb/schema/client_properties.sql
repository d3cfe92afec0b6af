-- What the client property query reads beside the generated tables: the
-- licence usage of each client by application type, the operating systems,
-- and the update records of each client by application type.
CREATE TABLE IF NOT EXISTS "LicUsage" (
    "id" INTEGER PRIMARY KEY AUTOINCREMENT,
    "CId" INTEGER NOT NULL DEFAULT 0,
    "appType" INTEGER NOT NULL DEFAULT 0,
    "opType" TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    "LicType" INTEGER NOT NULL DEFAULT 0,
    "releaseid" INTEGER NOT NULL DEFAULT 0,
    "Build" TEXT COLLATE NOCASE,
    "opTimeUTC" INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS "LicUsage_CId" ON "LicUsage" ("CId");
CREATE TABLE IF NOT EXISTS "SimOperatingSystem" (
    "id" INTEGER PRIMARY KEY,
    "name" TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    "release" TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    "type" TEXT NOT NULL DEFAULT '' COLLATE NOCASE
);
-- The operating systems of NAS filers, which the install records call NAS.
INSERT OR IGNORE INTO "SimOperatingSystem" ("id", "type") VALUES
    (16, 'NAS'), (17, 'NAS'), (18, 'NAS'), (19, 'NAS'), (29, 'NAS'), (45, 'NAS'), (55, 'NAS');
CREATE TABLE IF NOT EXISTS "patchInfo" (
    "ClientId" INTEGER NOT NULL DEFAULT 0,
    "AppTypeId" INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS "patchInfo_ClientId" ON "patchInfo" ("ClientId", "AppTypeId");
