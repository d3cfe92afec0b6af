-- What the database agent's browse reports of a data file beyond its name
-- (OracleDataFiles, by id): four numbers the agent passes on, and when the
-- browse first found the file and when it found it gone (seconds since
-- 1970; 0 while it is there), so a restore view lists the files of its
-- point in time, and its size in bytes.
CREATE TABLE IF NOT EXISTS OracleDataFileInfo (
    id INTEGER PRIMARY KEY,
    number1 INTEGER NOT NULL DEFAULT 0,
    number2 INTEGER NOT NULL DEFAULT 0,
    number3 INTEGER NOT NULL DEFAULT 0,
    number4 INTEGER NOT NULL DEFAULT 0,
    addedTime INTEGER NOT NULL DEFAULT 0,
    deletedTime INTEGER NOT NULL DEFAULT 0,
    bytes INTEGER NOT NULL DEFAULT 0
);
