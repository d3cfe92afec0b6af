-- The texts of an entity's extended summary, by entity type and id
-- (AppGetEntityExtendedProp).
CREATE TABLE IF NOT EXISTS APP_EntityExtendedSummary (
    entityType INTEGER NOT NULL,
    entityId INTEGER NOT NULL,
    header TEXT,
    data TEXT,
    PRIMARY KEY (entityType, entityId)
);

-- The samples of a deduplication store's history (DbXMLRepDedupStoreHistory).
CREATE TABLE IF NOT EXISTS IdxSIDBStoreHistory (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    SIDBStoreId INTEGER NOT NULL,
    sampleTime INTEGER NOT NULL DEFAULT 0,
    primaryEntries INTEGER NOT NULL DEFAULT 0,
    secondaryEntries INTEGER NOT NULL DEFAULT 0,
    dataSize INTEGER NOT NULL DEFAULT 0
);

CREATE INDEX IF NOT EXISTS IdxSIDBStoreHistory_by_store ON IdxSIDBStoreHistory (SIDBStoreId, sampleTime);
