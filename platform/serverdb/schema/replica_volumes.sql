-- The replica database's records of quick-recovery snapshots, ours: the
-- application directories a client's snapshots hold at a reference time
-- (their kind code, paths and replication volume), the replication volumes
-- (the source and destination volumes, the job, and two further values the
-- console is given as they are), and the physical volumes with their state
-- and the unique snapshot id on the array, and the devices of the volumes
-- with the clients that own them.

CREATE TABLE IF NOT EXISTS QRApplicationDirs (
    Id INTEGER PRIMARY KEY AUTOINCREMENT,
    ClientId INTEGER NOT NULL DEFAULT 0,
    RefTime INTEGER NOT NULL DEFAULT 0,
    Kind INTEGER NOT NULL DEFAULT 0,
    AppPath TEXT NOT NULL DEFAULT '',
    SecondPath TEXT NOT NULL DEFAULT '',
    ReplicationVolumeId INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS QRApplicationDirs_client ON QRApplicationDirs (ClientId, RefTime);

CREATE TABLE IF NOT EXISTS QRReplicationVolume (
    Id INTEGER PRIMARY KEY AUTOINCREMENT,
    ParentId INTEGER NOT NULL DEFAULT 0,
    SourceVolumeId INTEGER NOT NULL DEFAULT 0,
    DestVolumeId INTEGER NOT NULL DEFAULT 0,
    RefTime INTEGER NOT NULL DEFAULT 0,
    JobId INTEGER NOT NULL DEFAULT 0,
    Attributes INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE IF NOT EXISTS QRPhysicalVolume (
    Id INTEGER PRIMARY KEY AUTOINCREMENT,
    State INTEGER NOT NULL DEFAULT 0,
    UniqueSnapshotId TEXT NOT NULL DEFAULT ''
);

CREATE TABLE IF NOT EXISTS QRVolumeDevice (
    Id INTEGER PRIMARY KEY AUTOINCREMENT,
    VolumeId INTEGER NOT NULL DEFAULT 0,
    ClientId INTEGER NOT NULL DEFAULT 0,
    DeviceName TEXT NOT NULL DEFAULT ''
);
CREATE INDEX IF NOT EXISTS QRVolumeDevice_volume ON QRVolumeDevice (VolumeId);
CREATE INDEX IF NOT EXISTS QRReplicationVolume_destination ON QRReplicationVolume (DestVolumeId);
