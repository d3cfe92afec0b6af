-- Deduplication sub-stores (partitions of a store) and the subclient that
-- backs up each one's database (0: none).

CREATE TABLE IF NOT EXISTS IdxSIDBSubStore (
    SubStoreId INTEGER PRIMARY KEY,
    SIDBStoreId INTEGER NOT NULL DEFAULT 0,
    DDBBackupSubclientId INTEGER NOT NULL DEFAULT 0
);

CREATE INDEX IF NOT EXISTS IdxSIDBSubStore_by_subclient ON IdxSIDBSubStore (DDBBackupSubclientId);

-- The sub-stores of each store in order, read beside the stores without a sort.
CREATE INDEX IF NOT EXISTS IdxSIDBSubStore_by_store ON IdxSIDBSubStore (SIDBStoreId, SubStoreId, DDBBackupSubclientId);
