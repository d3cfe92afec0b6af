-- The application-to-region map of a storage-policy copy, as the region-map
-- request stored it.

CREATE TABLE IF NOT EXISTS archCopyAppRegionMap (
    copyId INTEGER PRIMARY KEY,
    regionMap TEXT NOT NULL DEFAULT ''
);

-- Ours: the search cloud a storage policy's content is indexed into.
CREATE TABLE IF NOT EXISTS archGroupContentIndexCloud (
    archGroupId INTEGER PRIMARY KEY,
    cloudId INTEGER NOT NULL
);

CREATE INDEX IF NOT EXISTS archGroupContentIndexCloud_by_cloudId ON archGroupContentIndexCloud (cloudId);
