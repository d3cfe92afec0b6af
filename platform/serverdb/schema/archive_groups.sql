-- The application-to-region map of a storage-policy copy, as the region-map
-- request stored it.

CREATE TABLE IF NOT EXISTS archCopyAppRegionMap (
    copyId INTEGER PRIMARY KEY,
    regionMap TEXT NOT NULL DEFAULT ''
);
