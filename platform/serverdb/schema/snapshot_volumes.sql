-- The snapshots of storage arrays (SMVolume holds their volumes): a snapshot
-- on the array of a control host, its name and unique identifier on the
-- array, and the job that created it (0 none); the links tie each volume to
-- the snapshots taken of it.

CREATE TABLE IF NOT EXISTS SMSnap (
    SMSnapId INTEGER PRIMARY KEY AUTOINCREMENT,
    ControlHostId INTEGER NOT NULL DEFAULT 0,
    SnapName TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    UniqueIdentifier TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    JobId INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS SMSnap_JobId ON SMSnap (JobId);

CREATE TABLE IF NOT EXISTS SMVolSnapMap (
    SMVolumeId INTEGER NOT NULL DEFAULT 0,
    SMSnapId INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (SMVolumeId, SMSnapId)
);
CREATE INDEX IF NOT EXISTS SMVolSnapMap_SMSnapId ON SMVolSnapMap (SMSnapId);
