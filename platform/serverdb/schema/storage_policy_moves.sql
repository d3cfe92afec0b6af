-- What a move of a subclient to another storage policy looks at.
--
-- Snapshot properties of a storage policy: kind 1 backs up its snapshots by
-- a backup copy (materialize), kind 2 catalogs them later (deferred
-- catalog); enabled above 0 turns the property on.
CREATE TABLE IF NOT EXISTS archGroupSnapProp (
    archGroupId INTEGER NOT NULL,
    kind INTEGER NOT NULL,
    enabled INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (archGroupId, kind)
);

-- Snapshot jobs of a subclient still waiting on a storage policy: kind 1 for
-- their backup copy, kind 2 for their catalog; disabled 1 takes a job off.
CREATE TABLE IF NOT EXISTS AMPendingSnapJob (
    jobId INTEGER NOT NULL,
    appId INTEGER NOT NULL,
    archGroupId INTEGER NOT NULL,
    kind INTEGER NOT NULL,
    disabled INTEGER NOT NULL DEFAULT 0,
    disabledBy INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (jobId, kind)
);

CREATE INDEX IF NOT EXISTS AMPendingSnapJob_by_appId ON AMPendingSnapJob (appId, archGroupId);

-- Media resources that a subclient's jobs keep reserved on a storage policy
-- for its next job.
CREATE TABLE IF NOT EXISTS MMResourceToJob (
    appId INTEGER NOT NULL,
    archGroupId INTEGER NOT NULL,
    resourceId INTEGER NOT NULL,
    PRIMARY KEY (appId, archGroupId, resourceId)
);

-- Data of a storage policy still waiting for its auxiliary copies, in GB, as
-- the media manager counts it; at or above the policy's AuxCopyAlertGB (when
-- set) the policy still takes subclients, with a warning.
CREATE TABLE IF NOT EXISTS archGroupPendingCopy (
    archGroupId INTEGER PRIMARY KEY,
    pendingGB INTEGER NOT NULL DEFAULT 0
);
