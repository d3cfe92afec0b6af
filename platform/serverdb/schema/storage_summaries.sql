-- Ours: how long a storage-policy copy keeps the data written to it, in days
-- (no row: the copy keeps its data).
CREATE TABLE IF NOT EXISTS archCopyRetention (
    copyId INTEGER PRIMARY KEY,
    retentionDays INTEGER NOT NULL DEFAULT 0
);

CREATE INDEX IF NOT EXISTS archFile_by_jobId ON archFile (jobId, halvornId);
CREATE INDEX IF NOT EXISTS JMBkpStats_by_dataArchGrpId ON JMBkpStats (dataArchGrpId);
CREATE INDEX IF NOT EXISTS JMAdminJobStatsTable_by_LibraryID ON JMAdminJobStatsTable (LibraryID);

-- The backup jobs whose data a copy holds: the jobs of its storage policy
-- with a valid file copy on it that is not aged, with what each wrote and
-- when it ended.
CREATE VIEW IF NOT EXISTS archCopyJobData AS
SELECT c.id AS copyId, s.jobId AS jobId, s.halvornId AS halvornId, s.totalCompBytes AS dataWritten,
       s.servEndDate AS endTime
FROM archGroupCopy c
JOIN JMBkpStats s ON s.dataArchGrpId = c.archGroupId
WHERE EXISTS (SELECT 1 FROM archFile f
              JOIN archFileCopy fc ON fc.archFileId = f.id AND fc.halvornId = f.halvornId
              WHERE f.jobId = s.jobId AND f.halvornId = s.halvornId AND fc.archCopyId = c.id
                AND fc.isValid > 0 AND (fc.flags & 256) = 0);
