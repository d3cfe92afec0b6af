-- What the reporting library and the job-log reader read of a job: its
-- failed items and its log lines, each in the order they were recorded.

CREATE TABLE IF NOT EXISTS JMFailedItems (
    jobId INTEGER NOT NULL DEFAULT 0,
    seq INTEGER NOT NULL DEFAULT 0,
    item TEXT NOT NULL DEFAULT ''
);
CREATE INDEX IF NOT EXISTS JMFailedItems_by_jobId ON JMFailedItems (jobId, seq);

CREATE TABLE IF NOT EXISTS JMJobLogLines (
    jobId INTEGER NOT NULL DEFAULT 0,
    seq INTEGER NOT NULL DEFAULT 0,
    line TEXT NOT NULL DEFAULT ''
);
CREATE INDEX IF NOT EXISTS JMJobLogLines_by_jobId ON JMJobLogLines (jobId, seq);
