-- Snapshot vendors, the snapshot data sets of subclients and the relations
-- tied to storage-policy copies.

CREATE TABLE IF NOT EXISTS SMVendor (
    Id INTEGER PRIMARY KEY,
    Name TEXT NOT NULL DEFAULT '' COLLATE NOCASE
);

CREATE TABLE IF NOT EXISTS SMDataSet (
    DataSetId INTEGER PRIMARY KEY AUTOINCREMENT,
    Flags INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE IF NOT EXISTS SMCopyToRelationMap (
    SMRelationId INTEGER NOT NULL DEFAULT 0,
    ArchGroupCopyId INTEGER NOT NULL DEFAULT 0
);
