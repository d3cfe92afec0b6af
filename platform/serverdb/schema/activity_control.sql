-- Activity control of entities: one row per entity and activity type. An
-- entity is named by its place in the tree, 0 in the levels above it (all 0:
-- the Halvorn). A switched-off activity may carry the time at which it is
-- switched on again.
CREATE TABLE IF NOT EXISTS "APP_ActivityControl" (
    "clientGroupId" INTEGER NOT NULL DEFAULT 0,
    "clientId" INTEGER NOT NULL DEFAULT 0,
    "appTypeId" INTEGER NOT NULL DEFAULT 0,
    "instanceId" INTEGER NOT NULL DEFAULT 0,
    "backupSetId" INTEGER NOT NULL DEFAULT 0,
    "subClientId" INTEGER NOT NULL DEFAULT 0,
    "activityType" INTEGER NOT NULL,
    "enabled" INTEGER NOT NULL DEFAULT 1,
    "reEnableTime" INTEGER NOT NULL DEFAULT 0,
    "reEnableTimeZone" INTEGER NOT NULL DEFAULT 0,
    "modified" INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY ("clientGroupId", "clientId", "appTypeId", "instanceId", "backupSetId", "subClientId", "activityType")
);
