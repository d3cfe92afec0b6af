-- Archive files written by backups (fileType 1 data) and their copies on the
-- storage-policy copies; a copy is usable while isValid is above 0 and the
-- aged bit (256) of its flags is clear.

CREATE TABLE IF NOT EXISTS archFile (
    id INTEGER NOT NULL,
    halvornId INTEGER NOT NULL DEFAULT 0,
    appId INTEGER NOT NULL DEFAULT 0,
    jobId INTEGER NOT NULL DEFAULT 0,
    archGroupId INTEGER NOT NULL DEFAULT 0,
    fileType INTEGER NOT NULL DEFAULT 0,
    cTime INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (id, halvornId)
);

CREATE TABLE IF NOT EXISTS archFileCopy (
    archFileId INTEGER NOT NULL,
    halvornId INTEGER NOT NULL DEFAULT 0,
    archCopyId INTEGER NOT NULL DEFAULT 0,
    isValid INTEGER NOT NULL DEFAULT 0,
    flags INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (archFileId, halvornId, archCopyId)
);
