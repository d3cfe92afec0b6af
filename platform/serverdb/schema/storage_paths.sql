-- Storage policies, their copies, and the data paths through the drive pools
-- of media servers.

CREATE TABLE IF NOT EXISTS archGroup (
    id INTEGER PRIMARY KEY,
    name TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    defaultCopy INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE IF NOT EXISTS archGroupCopy (
    id INTEGER PRIMARY KEY,
    archGroupId INTEGER NOT NULL DEFAULT 0,
    name TEXT NOT NULL DEFAULT '' COLLATE NOCASE
);

-- A drive pool of a media server (ClientId).
CREATE TABLE IF NOT EXISTS MMDrivePool (
    DrivePoolId INTEGER PRIMARY KEY,
    ClientId INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE IF NOT EXISTS MMDataPath (
    DataPathId INTEGER PRIMARY KEY AUTOINCREMENT,
    CopyId INTEGER NOT NULL DEFAULT 0,
    DrivePoolId INTEGER NOT NULL DEFAULT 0
);
