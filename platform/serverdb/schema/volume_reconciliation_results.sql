-- The outcome of a volume-reconciliation run (an administrative job) of a
-- disk library, per storage-policy copy it reconciled.

CREATE TABLE IF NOT EXISTS MMVolReconResult (
    AdminJobId INTEGER NOT NULL,
    CopyId INTEGER NOT NULL,
    VolumesChecked INTEGER NOT NULL DEFAULT 0,
    DanglingVolumes INTEGER NOT NULL DEFAULT 0,
    DanglingJobs INTEGER NOT NULL DEFAULT 0,
    FinishedTime INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (AdminJobId, CopyId)
);
