-- The package that serves an application type on an operating system.
CREATE TABLE IF NOT EXISTS "simPackageAppType" (
    "appTypeId" INTEGER NOT NULL DEFAULT 0,
    "simOperatingSystemId" INTEGER NOT NULL DEFAULT 0,
    "simPackageID" INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS "simPackageAppType_appType" ON "simPackageAppType" ("appTypeId", "simOperatingSystemId");
