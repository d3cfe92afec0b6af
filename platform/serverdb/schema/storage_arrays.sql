-- Storage arrays: the access nodes (array controllers) recorded for a control
-- host, with the time each last reached the array, and the aliases under
-- which clients reach an array.

CREATE TABLE IF NOT EXISTS SMArrayController (
    ArrayControllerId INTEGER PRIMARY KEY AUTOINCREMENT,
    ControlHostId INTEGER NOT NULL DEFAULT 0,
    ClientId INTEGER NOT NULL DEFAULT 0,
    AssocId INTEGER NOT NULL DEFAULT 0,
    AssocType INTEGER NOT NULL DEFAULT 0,
    Options INTEGER NOT NULL DEFAULT 0,
    Flag INTEGER NOT NULL DEFAULT 0,
    LastSuccessfulAccessTime INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS SMArrayController_ControlHostId ON SMArrayController (ControlHostId);

CREATE TABLE IF NOT EXISTS SMArrayAlias (
    ControlHostId INTEGER NOT NULL DEFAULT 0,
    AliasName TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    AliasType INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS SMArrayAlias_ControlHostId ON SMArrayAlias (ControlHostId);
