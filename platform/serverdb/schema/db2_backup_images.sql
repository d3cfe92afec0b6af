-- The Db2 backup images the archive manager knows, by the data set they
-- belong to (client, agent, instance, backup set), in the order recorded:
-- the image's text and its six numbers, which the Db2 agent gives.

CREATE TABLE IF NOT EXISTS AMDb2BackupImage (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    clientId INTEGER NOT NULL DEFAULT 0,
    appType INTEGER NOT NULL DEFAULT 0,
    instanceId INTEGER NOT NULL DEFAULT 0,
    backupSetId INTEGER NOT NULL DEFAULT 0,
    imageText TEXT NOT NULL DEFAULT '',
    first INTEGER NOT NULL DEFAULT 0,
    second INTEGER NOT NULL DEFAULT 0,
    third INTEGER NOT NULL DEFAULT 0,
    fourth INTEGER NOT NULL DEFAULT 0,
    fifth INTEGER NOT NULL DEFAULT 0,
    sixth INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS AMDb2BackupImage_by_data_set ON AMDb2BackupImage (clientId, appType, instanceId, backupSetId);
