-- What the backup catalogue of the Sybase agent knows of a Sybase server:
-- each database backup of an instance (its record's values as the agent
-- wrote them, the time it was taken and the copy it is on), each
-- transaction-log backup of a database, and the devices of a database.

CREATE TABLE IF NOT EXISTS SybBackupDatabase (
    id INTEGER PRIMARY KEY,
    clientId INTEGER NOT NULL DEFAULT 0,
    appTypeId INTEGER NOT NULL DEFAULT 0,
    instanceId INTEGER NOT NULL DEFAULT 0,
    backupSetId INTEGER NOT NULL DEFAULT 0,
    subclientId INTEGER NOT NULL DEFAULT 0,
    databaseId INTEGER NOT NULL DEFAULT 0,
    backupTime INTEGER NOT NULL DEFAULT 0,
    copyPrecedence INTEGER NOT NULL DEFAULT 0,
    value1 INTEGER NOT NULL DEFAULT 0,
    value4 INTEGER NOT NULL DEFAULT 0,
    value5 INTEGER NOT NULL DEFAULT 0,
    value6 INTEGER NOT NULL DEFAULT 0,
    value7 INTEGER NOT NULL DEFAULT 0,
    value8 INTEGER NOT NULL DEFAULT 0,
    value9 INTEGER NOT NULL DEFAULT 0,
    value10 INTEGER NOT NULL DEFAULT 0,
    catalogValue INTEGER NOT NULL DEFAULT 0,
    name TEXT NOT NULL DEFAULT '',
    secondName TEXT NOT NULL DEFAULT ''
);
CREATE INDEX IF NOT EXISTS SybBackupDatabase_instance ON SybBackupDatabase (clientId, instanceId, backupTime);

CREATE TABLE IF NOT EXISTS SybLogBackup (
    id INTEGER PRIMARY KEY,
    clientId INTEGER NOT NULL DEFAULT 0,
    instanceId INTEGER NOT NULL DEFAULT 0,
    databaseId INTEGER NOT NULL DEFAULT 0,
    copyPrecedence INTEGER NOT NULL DEFAULT 0,
    value1 INTEGER NOT NULL DEFAULT 0,
    logTime INTEGER NOT NULL DEFAULT 0,
    text TEXT NOT NULL DEFAULT ''
);
CREATE INDEX IF NOT EXISTS SybLogBackup_database ON SybLogBackup (clientId, instanceId, databaseId, logTime);

CREATE TABLE IF NOT EXISTS SybDatabaseDevice (
    id INTEGER PRIMARY KEY,
    clientId INTEGER NOT NULL DEFAULT 0,
    instanceId INTEGER NOT NULL DEFAULT 0,
    databaseId INTEGER NOT NULL DEFAULT 0,
    value1 INTEGER NOT NULL DEFAULT 0,
    name TEXT NOT NULL DEFAULT '',
    path TEXT NOT NULL DEFAULT '',
    value2 INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS SybDatabaseDevice_database ON SybDatabaseDevice (clientId, instanceId, databaseId);
