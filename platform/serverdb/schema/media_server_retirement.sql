-- What the retirement of a media server reads: deduplication stores and their
-- flags (bit 0x20000000 pruning on), the corrupted sub-stores a host keeps,
-- the sub-stores a reconstruction job works on, the hosts that are part of a
-- Brastow storage pool, and the mount-path and partition move jobs by host.
-- A job runs while its JMJobInfo row is in a state other than 2 and 5.

CREATE TABLE IF NOT EXISTS IdxSIDBStore (
    SIDBStoreId INTEGER PRIMARY KEY,
    SIDBStoreName TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    Flags INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE IF NOT EXISTS IdxSIDBCorruptedSubStore (
    SubStoreId INTEGER PRIMARY KEY,
    HostClientId INTEGER NOT NULL DEFAULT 0
);

CREATE INDEX IF NOT EXISTS IdxSIDBCorruptedSubStore_by_HostClientId ON IdxSIDBCorruptedSubStore (HostClientId);

CREATE TABLE IF NOT EXISTS IdxDDBReconJobSubStore (
    jobId INTEGER NOT NULL DEFAULT 0,
    SubStoreId INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (jobId, SubStoreId)
);

CREATE TABLE IF NOT EXISTS MMGlusterHost (
    ClientId INTEGER PRIMARY KEY
);

-- kind 1: mount-path move, kind 2: deduplication partition move.
CREATE TABLE IF NOT EXISTS MMMoveJobHost (
    jobId INTEGER NOT NULL DEFAULT 0,
    kind INTEGER NOT NULL DEFAULT 0,
    ClientId INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (jobId, kind, ClientId)
);

CREATE INDEX IF NOT EXISTS MMMoveJobHost_by_ClientId ON MMMoveJobHost (ClientId, kind);

-- The job manager's control requests (job control stand-in): one row per job
-- of a submitted request, operation 1 stop.
CREATE TABLE IF NOT EXISTS JMJobControlRequest (
    requestId INTEGER NOT NULL DEFAULT 0,
    jobId INTEGER NOT NULL DEFAULT 0,
    operation INTEGER NOT NULL DEFAULT 0,
    reason TEXT NOT NULL DEFAULT ''
);
