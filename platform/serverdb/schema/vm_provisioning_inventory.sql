-- What the hypervisors and cloud accounts of the virtual-server instances
-- offer for provisioning VMs: datacenters (an instance's through
-- App_VMDataCenterMap; their hosts are APP_VMHost rows), the datastores of a
-- host, the templates of a datacenter, the regions of a cloud instance and
-- the zones, instance types, security groups, host networks and key pairs of
-- a region. A key pair's content is stored sealed.
CREATE TABLE IF NOT EXISTS App_VMDataCenter (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT NOT NULL DEFAULT '' COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS App_VMDataCenterMap_datacenter ON App_VMDataCenterMap (vDataCenterId);
CREATE INDEX IF NOT EXISTS APP_VMHost_datacenter ON APP_VMHost (vDataCenterId);

CREATE TABLE IF NOT EXISTS App_VMDataStore (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    hostId INTEGER NOT NULL,
    name TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    freeSpace INTEGER NOT NULL DEFAULT 0,
    totalSpace INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS App_VMDataStore_host ON App_VMDataStore (hostId);

CREATE TABLE IF NOT EXISTS App_VMTemplate (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    vDataCenterId INTEGER NOT NULL,
    name TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    guestOs TEXT NOT NULL DEFAULT '',
    diskSize INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS App_VMTemplate_datacenter ON App_VMTemplate (vDataCenterId);

CREATE TABLE IF NOT EXISTS App_VMRegion (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    instanceId INTEGER NOT NULL,
    name TEXT NOT NULL DEFAULT '' COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS App_VMRegion_instance ON App_VMRegion (instanceId);

CREATE TABLE IF NOT EXISTS App_VMAvailabilityZone (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    regionId INTEGER NOT NULL,
    name TEXT NOT NULL DEFAULT '' COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS App_VMAvailabilityZone_region ON App_VMAvailabilityZone (regionId);

CREATE TABLE IF NOT EXISTS App_VMInstanceType (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    regionId INTEGER NOT NULL,
    name TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    description TEXT NOT NULL DEFAULT ''
);
CREATE INDEX IF NOT EXISTS App_VMInstanceType_region ON App_VMInstanceType (regionId);

CREATE TABLE IF NOT EXISTS App_VMSecurityGroup (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    regionId INTEGER NOT NULL,
    name TEXT NOT NULL DEFAULT '' COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS App_VMSecurityGroup_region ON App_VMSecurityGroup (regionId);

CREATE TABLE IF NOT EXISTS App_VMHostNetwork (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    regionId INTEGER NOT NULL,
    name TEXT NOT NULL DEFAULT '' COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS App_VMHostNetwork_region ON App_VMHostNetwork (regionId);

CREATE TABLE IF NOT EXISTS App_VMKeyPair (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    regionId INTEGER NOT NULL,
    entityId INTEGER NOT NULL DEFAULT 0,
    name TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    sealedContent TEXT NOT NULL DEFAULT ''
);
CREATE INDEX IF NOT EXISTS App_VMKeyPair_region ON App_VMKeyPair (regionId, entityId);
