-- What the installer records about clients beside the generated tables and
-- the licence usage, operating systems and package map of client_properties.sql
-- and update_levels.sql.

-- The package types, by id.
CREATE TABLE IF NOT EXISTS simLicApptypeV2 (
    id INTEGER PRIMARY KEY,
    short_name TEXT NOT NULL DEFAULT '' COLLATE NOCASE
);

-- Clients associated with a web server: kind 1 a web console, 2 a web client.
CREATE TABLE IF NOT EXISTS simWebServerAssociation (
    webServerClientId INTEGER NOT NULL,
    clientId INTEGER NOT NULL,
    kind INTEGER NOT NULL,
    PRIMARY KEY (webServerClientId, clientId, kind)
);
