-- The tables of a case definition (ours): its custodians, single users with
-- the members of its directory groups, and its references, the custodians
-- that name a user of this server.
CREATE TABLE IF NOT EXISTS CMCaseCustodians (
    definitionId INTEGER NOT NULL,
    position INTEGER NOT NULL,
    name TEXT NOT NULL COLLATE NOCASE,
    email TEXT NOT NULL DEFAULT '',
    fullName TEXT NOT NULL DEFAULT '',
    guid TEXT NOT NULL DEFAULT '',
    PRIMARY KEY (definitionId, name)
);
CREATE TABLE IF NOT EXISTS CMCaseReferences (
    definitionId INTEGER NOT NULL,
    custodian TEXT NOT NULL COLLATE NOCASE,
    userId INTEGER NOT NULL,
    PRIMARY KEY (definitionId, custodian)
);
