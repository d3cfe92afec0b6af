-- The backup jobs of a subclient waiting for a backup copy; disabled 1 takes
-- a job off the copy (its subclient was deleted).

CREATE TABLE IF NOT EXISTS JMBackupCopyJob (
    jobId INTEGER NOT NULL,
    appId INTEGER NOT NULL,
    disabled INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (jobId, appId)
);

CREATE INDEX IF NOT EXISTS JMBackupCopyJob_by_appId ON JMBackupCopyJob (appId);
