-- What the installer records about clients, beside the generated tables
-- simInstalledPackages and simAllOmbrelRel.

-- One row per licence operation of an agent's package type on a client.
CREATE TABLE IF NOT EXISTS LicUsage (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    CId INTEGER NOT NULL DEFAULT 0,
    appType INTEGER NOT NULL DEFAULT 0,
    LicType INTEGER NOT NULL DEFAULT 0,
    opType TEXT NOT NULL DEFAULT '' COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS LicUsage_client ON LicUsage (CId, appType);

-- The package types, by id.
CREATE TABLE IF NOT EXISTS simLicApptypeV2 (
    id INTEGER PRIMARY KEY,
    short_name TEXT NOT NULL DEFAULT '' COLLATE NOCASE
);

-- The operating systems that clients name by simOperatingSystemId.
CREATE TABLE IF NOT EXISTS simOperatingSystem (
    id INTEGER PRIMARY KEY,
    name TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    release TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    type TEXT NOT NULL DEFAULT '' COLLATE NOCASE
);

-- The package that serves an application type.
CREATE TABLE IF NOT EXISTS simAppTypePackage (
    appTypeId INTEGER NOT NULL,
    simPackageID INTEGER NOT NULL,
    PRIMARY KEY (appTypeId, simPackageID)
);

-- Clients associated with a web server: kind 1 a web console, 2 a web client.
CREATE TABLE IF NOT EXISTS simWebServerAssociation (
    webServerClientId INTEGER NOT NULL,
    clientId INTEGER NOT NULL,
    kind INTEGER NOT NULL,
    PRIMARY KEY (webServerClientId, clientId, kind)
);
