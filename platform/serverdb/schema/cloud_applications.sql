-- What the cloud application lookups read: the snapshots of the cloud
-- databases (RDS) an instance protects, the regions each cloud vendor
-- offers, and the data stores of the distributed storage clusters (a
-- cluster is the client that stands for it).
CREATE TABLE IF NOT EXISTS archCloudDbSnapshot (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    instanceId INTEGER NOT NULL,
    subclientId INTEGER NOT NULL DEFAULT 0,
    snapShotName TEXT NOT NULL DEFAULT '',
    dbName TEXT NOT NULL DEFAULT '',
    dbType TEXT NOT NULL DEFAULT '',
    regionId INTEGER NOT NULL DEFAULT 0,
    regionName TEXT NOT NULL DEFAULT '',
    regionCode TEXT NOT NULL DEFAULT '',
    createTime INTEGER NOT NULL DEFAULT 0,
    status INTEGER NOT NULL DEFAULT 0,
    archFileId INTEGER NOT NULL DEFAULT 0,
    halvornId INTEGER NOT NULL DEFAULT 2,
    copyId INTEGER NOT NULL DEFAULT 0,
    rdsAttributes TEXT NOT NULL DEFAULT ''
);
CREATE INDEX IF NOT EXISTS archCloudDbSnapshot_instance ON archCloudDbSnapshot (instanceId, subclientId);

CREATE TABLE IF NOT EXISTS App_CloudVendorRegion (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    vendorType INTEGER NOT NULL,
    name TEXT NOT NULL DEFAULT '',
    code TEXT NOT NULL DEFAULT ''
);
CREATE INDEX IF NOT EXISTS App_CloudVendorRegion_vendor ON App_CloudVendorRegion (vendorType);

CREATE TABLE IF NOT EXISTS App_LunstedDataStore (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    clusterId INTEGER NOT NULL,
    name TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    freeSpace INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS App_LunstedDataStore_cluster ON App_LunstedDataStore (clusterId);
