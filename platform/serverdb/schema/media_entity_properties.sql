-- Numeric properties the media manager keeps of its entities (a client's
-- appliance type, for one).
CREATE TABLE IF NOT EXISTS "MMEntityProp" (
    "EntityId" INTEGER NOT NULL DEFAULT 0,
    "propertyName" TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    "intVal" INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS "MMEntityProp_EntityId" ON "MMEntityProp" ("EntityId", "propertyName");
