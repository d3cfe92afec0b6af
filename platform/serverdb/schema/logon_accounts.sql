-- The accounts the logon stand-in accepts (platform/security/LoggedOnUser.h):
-- a name, its password in stored form only, and the system account it acts as.
CREATE TABLE IF NOT EXISTS KZLogonAccounts (
    name TEXT PRIMARY KEY COLLATE NOCASE,
    password TEXT NOT NULL DEFAULT '',
    uid INTEGER NOT NULL DEFAULT 0,
    gid INTEGER NOT NULL DEFAULT 0
);
