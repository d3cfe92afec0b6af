-- What a volume-reconciliation run of a disk library (an administrative job)
-- left dangling: jobs whose data no volume holds any more, and volumes that
-- no job refers to. Pruning removes the rows it pruned.

CREATE TABLE IF NOT EXISTS MMVolReconDanglingJob (
    AdminJobId INTEGER NOT NULL,
    JobId INTEGER NOT NULL,
    PRIMARY KEY (AdminJobId, JobId)
);

CREATE TABLE IF NOT EXISTS MMVolReconDanglingVolume (
    AdminJobId INTEGER NOT NULL,
    VolumeId INTEGER NOT NULL,
    PRIMARY KEY (AdminJobId, VolumeId)
);
