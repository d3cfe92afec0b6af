-- The pluggable databases of the Oracle agent's instances, by number; a
-- table space of one names it in OracleTableSpaces.pdbId.

CREATE TABLE IF NOT EXISTS OraclePluggableDBs (
    pdbId INTEGER PRIMARY KEY,
    name TEXT NOT NULL DEFAULT '' COLLATE NOCASE
);
