-- The entities (clients, client groups: entity type 3, 28) assigned to a
-- plan; "deferred" marks an association whose processing waits for the
-- deferred-association event.
CREATE TABLE IF NOT EXISTS App_PlanEntityAssoc (
    "id" INTEGER PRIMARY KEY AUTOINCREMENT,
    "planId" INTEGER NOT NULL DEFAULT 0,
    "entityType" INTEGER NOT NULL DEFAULT 0,
    "entityId" INTEGER NOT NULL DEFAULT 0,
    "deferred" INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS App_PlanEntityAssoc_entity ON App_PlanEntityAssoc ("entityType", "entityId");

-- A plan's properties (its storage policy as "Storage Policy Id"); a
-- property with modified 0 is current.
CREATE TABLE IF NOT EXISTS App_PlanProp (
    "id" INTEGER PRIMARY KEY AUTOINCREMENT,
    "componentNameId" INTEGER NOT NULL DEFAULT 0,
    "attrName" TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    "attrVal" TEXT,
    "modified" INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS App_PlanProp_owner ON App_PlanProp ("componentNameId", "attrName", "modified");
