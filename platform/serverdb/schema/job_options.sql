-- The options a job was started with (ours): one row per value of an
-- option, in the order the job manager wrote them; an option of several
-- values (a restore's source paths) has several rows.
CREATE TABLE IF NOT EXISTS JMJobOptions (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    halvornId INTEGER NOT NULL DEFAULT 0,
    jobId INTEGER NOT NULL DEFAULT 0,
    optionName TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    optionValue TEXT NOT NULL DEFAULT ''
);
CREATE INDEX IF NOT EXISTS JMJobOptions_job ON JMJobOptions (jobId, halvornId, optionName);
