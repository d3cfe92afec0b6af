#pragma once
// The rows of the handlers' world beyond its first entities (users, sessions,
// Halvorns 2 and 3, clients 3 and 5 with client 5's file system subclient):
// what the requests of the handler seeds (fuzz/corpus/handlers) name, so that
// each reaches the road it answers success on. The fuzz targets' database
// (fuzz/FuzzDatabase.h) and the tests' seed world (tests/support/SeedWorld.h)
// both hold them. Grouped by entity; each group says which requests need it.

inline const char* const kFuzzWorldRows[] = {
    // Client groups 20 "Web servers" (client 3), 21 "Windows machines"
    // (smart, client 5) and 23 "Empty", created by the administrator: the
    // firewall topology, the client group requests and the lists of groups.
    ("INSERT INTO APP_ClientGroup (id, name, flag) VALUES (20, 'Web servers', 0), (21, 'Windows machines', 1), "
     "(23, 'Empty', 0)"),
    "INSERT INTO APP_ClientGroupAssoc (clientGroupId, clientId) VALUES (20, 3), (21, 5)",
    "INSERT INTO UMEntityCreators (type1, id1, userId) VALUES (28, 20, 1), (28, 21, 1), (28, 23, 1)",
    // Firewall topology 7 "Edge 2": group 20 behind group 21 (the topology's update and delete).
    ("INSERT INTO APP_FirewallTopology (topologyId, topologyName, description, topologyType, created, modified, "
     "flag) VALUES (7, 'Edge 2', 'about Edge 2', 1, 1, 1, 1)"),
    "INSERT INTO APP_FirewallTopologyAssoc (topologyId, groupId, fwGroupType) VALUES (7, 20, 1), (7, 21, 2)",
    // Client 5's file system backup set 31 "weekly" with its subclient 5
    // "docs" on storage policy 1 (the subclient policy associations of a
    // backup set, the subclient property documents).
    "INSERT INTO archGroup (id, name) VALUES (1, 'Default Policy')",
    "INSERT INTO APP_BackupSetName (id, name, status) VALUES (31, 'weekly', 0)",
    ("INSERT INTO APP_Application (id, clientId, appTypeId, instance, backupSet, subclientName, dataArchGrpID) "
     "VALUES (5, 5, 33, 11, 31, 'docs', 1)"),
    // Client 5 as an object server: its agent 50 and subclient 41 "sites",
    // and site 1 of that subclient (the site details and the site requests).
    "INSERT INTO APP_JOVName (id, clientId, appTypeId) VALUES (50, 5, 131)",
    ("INSERT INTO APP_ClientProp (componentNameId, attrName, attrType, attrVal, created, modified) VALUES "
     "(5, 'Object Server Client', 2, '1', 1, 0)"),
    ("INSERT INTO APP_Application (id, clientId, appTypeId, instance, backupSet, subclientName) "
     "VALUES (41, 5, 131, 0, 0, 'sites')"),
    ("INSERT INTO App_Sites (id, name, url, properties, subClientId, jovId, created, modified) VALUES (1, 'team', "
     "'https://team.example/', '<Jov_PerformSiteOperationReq objectServerId=\"5\" operation=\"1\"><site "
     "url=\"https://team.example/\" name=\"team\"><properties subclientId=\"41\" /></site>"
     "</Jov_PerformSiteOperationReq>', 41, 50, 1, 1)"),
    // The OAuth application "portal-key" (type 3) that the administrator's
    // request deletes.
    ("INSERT INTO App_ThirdPartyApp (appType, appKey, appName, appSecret, appDescription, isEnabled, created, "
     "modified) VALUES (3, 'portal-key', 'Portal', '', '', 1, 1, 1)"),
    // The source and destination paths of job 70 of Halvorn 2 (the restore paths of a job).
    ("INSERT INTO JMJobOptions (halvornId, jobId, optionName, optionValue) VALUES (2, 70, 'Source Path', "
     "'C:\\data'), (2, 70, 'Destination Path', 'E:\\restore')"),
    // Array 41 "filer" on control host filer.lan, reached through client 5,
    // with an alias and a configuration value (the array's delete).
    ("INSERT INTO SMControlHost (ControlHostId, SnapVendorName, SMArrayId, SMHostName, SMHostFlags, CredentialId) "
     "VALUES (41, 'NetApp', 'filer', 'filer.lan', 0, 0)"),
    "INSERT INTO SMArrayAlias (ControlHostId, AliasName, AliasType) VALUES (41, 'filer-a', 1)",
    "INSERT INTO SMArrayController (ControlHostId, ClientId, Options) VALUES (41, 5, 0)",
    "INSERT INTO SMConfigs (ArrayId, MasterConfigId, ValueStr) VALUES (41, 5, 'v')",
    // Backup job 77 of Halvorn 2 on client 5's file system subclient, with
    // its log (the job's logs).
    "INSERT INTO JMJobStats (jobId, halvornId, appId) VALUES (77, 2, 1)",
    "INSERT INTO JMBkpStats (jobId, halvornId, appId, appType) VALUES (77, 2, 1, 33)",
    "INSERT INTO JMJobLogLines (jobId, seq, line) VALUES (77, 1, 'started'), (77, 2, 'done')",
    // Deduplication store 12 "ddb-east" and two samples of its history (the store's history).
    "INSERT INTO IdxSIDBStore (SIDBStoreId, SIDBStoreName) VALUES (12, 'ddb-east')",
    ("INSERT INTO IdxSIDBStoreHistory (SIDBStoreId, sampleTime, primaryEntries, secondaryEntries, dataSize) "
     "VALUES (12, 2000, 20, 200, 2048), (12, 1000, 10, 100, 1024)"),
    // The virtual-server instance 31 "vcenter-a" of client 5 and its inventory:
    // datacenter 1 "dc-a" with hosts 11 "esx-1" (datastores ds-small, ds-big)
    // and 12 "esx-2", template win2019, region 1 "us-east-1" with its zone,
    // instance type, security group, network and key pair "deploy" (the
    // provisioning requests: templates, live mounts, VM names, cloud inventory).
    "INSERT INTO APP_InstanceName (id, name) VALUES (31, 'vcenter-a')",
    ("INSERT INTO APP_Application (clientId, appTypeId, instance, backupSet, subclientName) "
     "VALUES (5, 106, 31, 0, '')"),
    "INSERT INTO App_VMDataCenter (id, name) VALUES (1, 'dc-a')",
    "INSERT INTO App_VMDataCenterMap (instanceId, vDataCenterId) VALUES (31, 1)",
    "INSERT INTO APP_VMHost (id, vDataCenterId, name, vxml) VALUES (11, 1, 'esx-1', ''), (12, 1, 'esx-2', '')",
    "INSERT INTO App_VMDataStore (hostId, name, freeSpace) VALUES (11, 'ds-small', 10), (11, 'ds-big', 500)",
    "INSERT INTO App_VMTemplate (vDataCenterId, name, guestOs) VALUES (1, 'win2019', 'Windows')",
    "INSERT INTO App_VMRegion (id, instanceId, name) VALUES (1, 31, 'us-east-1')",
    "INSERT INTO App_VMAvailabilityZone (regionId, name) VALUES (1, 'us-east-1a')",
    "INSERT INTO App_VMInstanceType (regionId, name, description) VALUES (1, 't3.micro', '2 vCPU')",
    "INSERT INTO App_VMSecurityGroup (regionId, name) VALUES (1, 'default')",
    "INSERT INTO App_VMHostNetwork (regionId, name) VALUES (1, 'vpc-1')",
    "INSERT INTO App_VMKeyPair (regionId, entityId, name, sealedContent) VALUES (1, 4, 'deploy', 'SEALED')",
};
