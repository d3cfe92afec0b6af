-- The job manager's tables that the generated job tables refer to and the
-- job procedures read. Written by the job manager.

-- One row per job of a Halvorn, running or ended.
CREATE TABLE IF NOT EXISTS JMJobStats (
    jobId INTEGER NOT NULL,
    halvornId INTEGER NOT NULL,
    appId INTEGER NOT NULL DEFAULT 0,
    opType INTEGER NOT NULL DEFAULT 0,
    status INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (jobId, halvornId)
);

-- The reference copies to be made of a subclient: one row per subclient,
-- with the user who set the association.
CREATE TABLE IF NOT EXISTS JMReferenceCopy (
    appId INTEGER PRIMARY KEY,
    userId INTEGER NOT NULL DEFAULT 0,
    flags INTEGER NOT NULL DEFAULT 0,
    created INTEGER NOT NULL DEFAULT 0
);

-- The stored options of compliance jobs; id is the compliance record's number.
CREATE TABLE IF NOT EXISTS SchedComplianceJobOptions (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    userId INTEGER NOT NULL DEFAULT 0,
    searchId INTEGER NOT NULL DEFAULT 0,
    options TEXT NOT NULL DEFAULT '',
    created INTEGER NOT NULL DEFAULT 0
);
