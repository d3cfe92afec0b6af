-- The machine configurations (Quendal response files) a client stored, one
-- row per configuration: the kind of recovery it serves (the application
-- type it is kept under, 29 or 33), the time that is its key and its XML
-- (ResponseFile::ResponseFileBean).

CREATE TABLE IF NOT EXISTS APP_QuendalResponseFile (
    id INTEGER PRIMARY KEY,
    clientId INTEGER NOT NULL DEFAULT 0,
    appType INTEGER NOT NULL DEFAULT 0,
    fileTime INTEGER NOT NULL DEFAULT 0,
    xml TEXT NOT NULL DEFAULT ''
);
CREATE INDEX IF NOT EXISTS APP_QuendalResponseFile_client ON APP_QuendalResponseFile (clientId, fileTime);
