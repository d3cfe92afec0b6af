-- What update agents (software caches) hold, beside PatchUpdateAgentInfo.

-- The content configuration of an agent's cache for a release: the
-- PatchUAContentConfigs document as given, stored under each client that one
-- of its configurations names (clientId attribute).
CREATE TABLE IF NOT EXISTS PatchUAContentConfig (
    clientId INTEGER NOT NULL,
    releaseId INTEGER NOT NULL DEFAULT 0,
    contentXml TEXT NOT NULL DEFAULT '',
    performOptimalSync INTEGER NOT NULL DEFAULT 0,
    modified INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (clientId, releaseId)
);

-- The appliance operating systems an agent serves.
CREATE TABLE IF NOT EXISTS PatchApplianceOS (
    clientId INTEGER NOT NULL,
    simOperatingSystemId INTEGER NOT NULL,
    PRIMARY KEY (clientId, simOperatingSystemId)
);

-- What each software cache holds per release and operating system, by the
-- cache's client (2 the central server's own): the highest service pack, its
-- cumulative update, the further updates and the packages, as the update
-- service records them.
CREATE TABLE IF NOT EXISTS PatchMultiCache (
    clientId INTEGER NOT NULL,
    releaseId INTEGER NOT NULL,
    osId INTEGER NOT NULL,
    highestSP TEXT NOT NULL DEFAULT '',
    cuNumber TEXT NOT NULL DEFAULT '',
    additionalUpdates TEXT,
    packagesInCache TEXT,
    PRIMARY KEY (clientId, releaseId, osId)
);
