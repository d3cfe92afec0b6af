-- The index cache paths of the media library: the paths a host keeps its
-- index cache of one cache type in, in the order they were added.

CREATE TABLE IF NOT EXISTS IdxAccessPath (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    clientId INTEGER NOT NULL DEFAULT 0,
    cacheType INTEGER NOT NULL DEFAULT 0,
    path TEXT NOT NULL DEFAULT ''
);
CREATE INDEX IF NOT EXISTS IdxAccessPath_by_clientId_cacheType ON IdxAccessPath (clientId, cacheType);
