-- Media management: drive pools and the clients that control libraries.

CREATE TABLE IF NOT EXISTS MMDrivePool (
    DrivePoolId INTEGER PRIMARY KEY AUTOINCREMENT,
    DrivePoolName TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    ClientId INTEGER NOT NULL DEFAULT 0,
    LibraryId INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE IF NOT EXISTS MMLibraryController (
    LibraryId INTEGER NOT NULL DEFAULT 0,
    ClientId INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (LibraryId, ClientId)
);
