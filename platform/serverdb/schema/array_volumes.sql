-- The volumes of storage arrays that snapshots are taken of: the control
-- host whose array holds the volume, its storage pool and the data store on
-- it, and the client, agent type and subclient whose data it holds (0 none);
-- for a volume a snap backup recorded, that job and the storage-policy copy
-- its snapshots belong to (0 none).

CREATE TABLE IF NOT EXISTS SMVolume (
    SMVolumeId INTEGER PRIMARY KEY AUTOINCREMENT,
    ControlHostId INTEGER NOT NULL DEFAULT 0,
    VolumeName TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    StoragePool TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    DataStore TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    ClientId INTEGER NOT NULL DEFAULT 0,
    AppTypeId INTEGER NOT NULL DEFAULT 0,
    SubclientId INTEGER NOT NULL DEFAULT 0,
    JobId INTEGER NOT NULL DEFAULT 0,
    CopyId INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS SMVolume_ControlHostId ON SMVolume (ControlHostId, ClientId);
CREATE INDEX IF NOT EXISTS SMVolume_JobId ON SMVolume (JobId);
