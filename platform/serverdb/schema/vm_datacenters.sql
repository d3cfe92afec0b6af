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
    flags INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS App_VmAllocationPolicy_datacenter ON App_VmAllocationPolicy (vDataCenterId);
