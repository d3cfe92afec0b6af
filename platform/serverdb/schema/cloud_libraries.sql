-- The libraries (MMLibrary) whose media are cloud storage, one row each.

CREATE TABLE IF NOT EXISTS MMCloudLibrary (
    LibraryId INTEGER PRIMARY KEY
);
