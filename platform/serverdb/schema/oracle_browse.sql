-- What the browse of an Oracle instance by the database agent stored, one
-- set of rows per browse (browseTime, seconds since 1970), and which
-- subclient's content holds each pluggable database or table space.

CREATE TABLE IF NOT EXISTS APP_OraBrowsePDB (
    instanceId INTEGER NOT NULL,
    browseTime INTEGER NOT NULL,
    pdbId INTEGER NOT NULL DEFAULT 0,
    pdbName TEXT NOT NULL COLLATE NOCASE,
    opType INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (instanceId, browseTime, pdbName)
);

-- pdbName is empty for a table space of a database without containers.
CREATE TABLE IF NOT EXISTS APP_OraBrowseTableSpace (
    instanceId INTEGER NOT NULL,
    browseTime INTEGER NOT NULL,
    pdbName TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    tableSpaceName TEXT NOT NULL COLLATE NOCASE,
    secondName TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    status INTEGER NOT NULL DEFAULT 0,
    opType INTEGER NOT NULL DEFAULT 0,
    highWaterMark INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (instanceId, browseTime, pdbName, tableSpaceName)
);

-- A subclient's Oracle content: a whole pluggable database (tableSpaceName
-- empty) or one table space of it.
CREATE TABLE IF NOT EXISTS APP_OraSubclientContent (
    subclientId INTEGER NOT NULL,
    pdbName TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    tableSpaceName TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    PRIMARY KEY (subclientId, pdbName, tableSpaceName)
);

-- The holders of a pluggable database or table space, looked up by it.
CREATE INDEX IF NOT EXISTS APP_OraSubclientContent_by_pdbName_tableSpaceName
    ON APP_OraSubclientContent (pdbName, tableSpaceName);
