-- The configuration of the older SQL Server agent (types 4, 16 and 70): a
-- database is a backup set (its id is the backup set's) with its streams and
-- flags; its file groups and files as the agent reported them; a file
-- subclient (its id the subclient's SQL file group id) holds whole file
-- groups (fileId 0) or single files of its database; a deleted subclient's
-- file subclient is kept, marked deleted, its content no longer counted in
-- the database's layout.
CREATE TABLE IF NOT EXISTS sqlDatabase (
    databaseId INTEGER PRIMARY KEY,
    instanceId INTEGER NOT NULL DEFAULT 0,
    databaseName TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    applicationNumber INTEGER NOT NULL DEFAULT 0,
    streams INTEGER NOT NULL DEFAULT 0,
    maxStreams INTEGER NOT NULL DEFAULT 0,
    logStreams INTEGER NOT NULL DEFAULT 0,
    systemFlags INTEGER NOT NULL DEFAULT 0,
    allowFlags INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS sqlFileGroup (
    databaseId INTEGER NOT NULL,
    fileGroupId INTEGER NOT NULL,
    fileGroupName TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    agentValue INTEGER NOT NULL DEFAULT 0,
    clientRemoved INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (databaseId, fileGroupId)
);
CREATE TABLE IF NOT EXISTS sqlFile (
    databaseId INTEGER NOT NULL,
    fileGroupId INTEGER NOT NULL,
    fileId INTEGER NOT NULL,
    logicalName TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    physicalName TEXT NOT NULL DEFAULT '',
    agentValue INTEGER NOT NULL DEFAULT 0,
    clientRemoved INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (databaseId, fileId)
);
CREATE INDEX IF NOT EXISTS sqlFile_by_group ON sqlFile (databaseId, fileGroupId);
CREATE TABLE IF NOT EXISTS sqlFileSubClient (
    fileSubClientId INTEGER PRIMARY KEY AUTOINCREMENT,
    databaseId INTEGER NOT NULL DEFAULT 0,
    applicationNumber INTEGER NOT NULL DEFAULT 0,
    subClientName TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    streams INTEGER NOT NULL DEFAULT 0,
    maxStreams INTEGER NOT NULL DEFAULT 0,
    logStreams INTEGER NOT NULL DEFAULT 0,
    deleted INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS sqlFileSubClient_by_database ON sqlFileSubClient (databaseId);
CREATE TABLE IF NOT EXISTS sqlFileSubClientContent (
    fileSubClientId INTEGER NOT NULL,
    fileGroupId INTEGER NOT NULL,
    fileId INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (fileSubClientId, fileGroupId, fileId)
);
