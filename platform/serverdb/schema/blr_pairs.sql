-- The block-level replication pair store beside its pair rows (BlrPair):
-- the disks of a pair, and its named properties (the recovery settings and
-- the user start time).
CREATE TABLE IF NOT EXISTS BlrPairDisk (
    pairId INTEGER NOT NULL DEFAULT 0,
    diskNumber INTEGER NOT NULL DEFAULT 0,
    srcName TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    dstName TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    srcGuid TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    dstGuid TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    diskFlags INTEGER NOT NULL DEFAULT 0,
    kind TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    position INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS BlrPairDisk_by_pairId ON BlrPairDisk (pairId, position);

CREATE TABLE IF NOT EXISTS BlrPairProp (
    pairId INTEGER NOT NULL DEFAULT 0,
    name TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    value TEXT NOT NULL DEFAULT '',
    PRIMARY KEY (pairId, name)
);

-- The members of a replication group (App_ReplicationGroup.id).
CREATE TABLE IF NOT EXISTS App_ReplicationGroupAssociation (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    componentNameId INTEGER NOT NULL DEFAULT 0,
    blrpairId INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS App_ReplicationGroupAssociation_by_blrpairId
    ON App_ReplicationGroupAssociation (blrpairId);

-- Which client may be reached from which (App_UpdateClientAccessControl).
CREATE TABLE IF NOT EXISTS APP_ClientAccessControl (
    clientId INTEGER NOT NULL DEFAULT 0,
    fromClientId INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (clientId, fromClientId)
);
