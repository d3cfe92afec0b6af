-- Tape libraries and their spare media groups, as the console lists them.

CREATE TABLE IF NOT EXISTS MMLibrary (
    LibraryId INTEGER PRIMARY KEY,
    AliasName TEXT NOT NULL DEFAULT '' COLLATE NOCASE
);

CREATE TABLE IF NOT EXISTS MMSpareGroup (
    SpareGroupId INTEGER PRIMARY KEY,
    SpareGroupName TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    LibraryId INTEGER NOT NULL DEFAULT 0
);

-- The hosts through which a library is reached, by network host name.
CREATE TABLE IF NOT EXISTS MMLibraryHostInfo (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    LibraryId INTEGER NOT NULL DEFAULT 0,
    ClientId INTEGER NOT NULL DEFAULT 0,
    nethostname TEXT NOT NULL DEFAULT '' COLLATE NOCASE
);
