-- The datacenters of virtual-server instances and their VM allocation
-- policies, which decide the instances whose datacenters are refreshed.
CREATE TABLE IF NOT EXISTS App_VMDataCenterMap (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    instanceId INTEGER NOT NULL,
    vDataCenterId INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS App_VMDataCenterMap_instance ON App_VMDataCenterMap (instanceId);

CREATE TABLE IF NOT EXISTS App_VmAllocationPolicy (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    vDataCenterId INTEGER NOT NULL,
    alive INTEGER NOT NULL DEFAULT 1,
    flags INTEGER NOT NULL DEFAULT 0,
    -- the policy as the console wrote it, and what it is looked up by
    name TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    clientGroupId INTEGER NOT NULL DEFAULT 0,
    destinationClientId INTEGER NOT NULL DEFAULT 0,
    policyXml TEXT NOT NULL DEFAULT ''
);
CREATE INDEX IF NOT EXISTS App_VmAllocationPolicy_group ON App_VmAllocationPolicy (clientGroupId);

-- The tokens that the VM names of a policy may hold, by locale (0: any).
CREATE TABLE IF NOT EXISTS App_VMNamingToken (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    localeId INTEGER NOT NULL DEFAULT 0,
    token TEXT NOT NULL DEFAULT '',
    description TEXT NOT NULL DEFAULT ''
);
CREATE INDEX IF NOT EXISTS App_VmAllocationPolicy_datacenter ON App_VmAllocationPolicy (vDataCenterId);
