-- Groups, roles and their associations to entities; browser sessions. The
-- users (UMUsers) are a generated table.

-- Members of a group with allCapabilities set hold every right.
CREATE TABLE IF NOT EXISTS UMGroups (
    id INTEGER PRIMARY KEY,
    groupFlags INTEGER NOT NULL DEFAULT 0,
    allCapabilities INTEGER NOT NULL DEFAULT 0,
    allAssociations INTEGER NOT NULL DEFAULT 0,
    selfAssociation INTEGER NOT NULL DEFAULT 0,
    name TEXT NOT NULL DEFAULT '',
    description TEXT NOT NULL DEFAULT '',
    origHJId INTEGER NOT NULL DEFAULT 0,
    GUID TEXT NOT NULL DEFAULT '',
    umdsProviderId INTEGER NOT NULL DEFAULT 0,
    email TEXT NOT NULL DEFAULT '',
    lastCredSetTime INTEGER NOT NULL DEFAULT 0
);

-- A role grants permission n when permissionsString lists n (numbers
-- separated by commas) or, for n < 64, when bit n of capabilitiesBitMask is
-- set: 1 Administrative Management, 2 Agent Management, 3 Client Group
-- Management, 175 Edit Subclient Policy.
CREATE TABLE IF NOT EXISTS UMRoles (
    id INTEGER PRIMARY KEY,
    halvornId INTEGER NOT NULL DEFAULT 0,
    name TEXT NOT NULL DEFAULT '',
    description TEXT NOT NULL DEFAULT '',
    disabled INTEGER NOT NULL DEFAULT 0,
    isPrivate INTEGER NOT NULL DEFAULT 0,
    flags INTEGER NOT NULL DEFAULT 0,
    ownerId INTEGER NOT NULL DEFAULT 0,
    created INTEGER NOT NULL DEFAULT 0,
    modified INTEGER NOT NULL DEFAULT 0,
    GUID TEXT NOT NULL DEFAULT '',
    xmlProperties TEXT NOT NULL DEFAULT '',
    capabilitiesBitMask INTEGER NOT NULL DEFAULT 0,
    permissionsString TEXT NOT NULL DEFAULT ''
);

CREATE TABLE IF NOT EXISTS UMGroupAssociation (
    groupId INTEGER NOT NULL DEFAULT 0 REFERENCES UMGroups (id),
    type1 INTEGER NOT NULL DEFAULT 0,
    id1 INTEGER NOT NULL DEFAULT 0,
    type2 INTEGER NOT NULL DEFAULT 0,
    id2 INTEGER NOT NULL DEFAULT 0,
    type3 INTEGER NOT NULL DEFAULT 0,
    id3 INTEGER NOT NULL DEFAULT 0,
    type4 INTEGER NOT NULL DEFAULT 0,
    id4 INTEGER NOT NULL DEFAULT 0,
    flag INTEGER NOT NULL DEFAULT 0
);

-- Capabilities (bit n grants permission n) of a user, group or directory
-- provider, or of the owner (ownerUserId), on a client (entityType 2009) or a
-- client group (2572).
CREATE TABLE IF NOT EXISTS UMUserandGroupEntityAssociation (
    userId INTEGER NOT NULL DEFAULT 0,
    groupId INTEGER NOT NULL DEFAULT 0,
    providerId INTEGER NOT NULL DEFAULT 0,
    capabilities INTEGER NOT NULL DEFAULT 0,
    entityType INTEGER NOT NULL DEFAULT 0,
    objectId INTEGER NOT NULL DEFAULT 0,
    ownerUserId INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS UMUserandGroupEntityAssociation_entity
    ON UMUserandGroupEntityAssociation (entityType, objectId);

CREATE TABLE IF NOT EXISTS UMDSProviders (
    id INTEGER PRIMARY KEY,
    domainName TEXT NOT NULL DEFAULT '',
    hostName TEXT NOT NULL DEFAULT '',
    description TEXT NOT NULL DEFAULT '',
    login TEXT NOT NULL DEFAULT '',
    password TEXT NOT NULL DEFAULT '',
    trustedHostUser TEXT NOT NULL DEFAULT '',
    trustedHostPW TEXT NOT NULL DEFAULT '',
    flags INTEGER NOT NULL DEFAULT 0,
    enabled INTEGER NOT NULL DEFAULT 0,
    serviceType INTEGER NOT NULL DEFAULT 0,
    modified INTEGER NOT NULL DEFAULT 0,
    dnsRoot TEXT NOT NULL DEFAULT '',
    dnsRootStatus INTEGER NOT NULL DEFAULT 0,
    useSecureLdap INTEGER NOT NULL DEFAULT 0,
    origHJId INTEGER NOT NULL DEFAULT 0,
    GUID TEXT NOT NULL DEFAULT '',
    port INTEGER NOT NULL DEFAULT 0,
    resourceId INTEGER NOT NULL DEFAULT 0,
    checkTime INTEGER NOT NULL DEFAULT 0,
    ownerId INTEGER NOT NULL DEFAULT 0,
    ownerCompany INTEGER NOT NULL DEFAULT 0
);

-- Which users belong to which groups.
CREATE TABLE IF NOT EXISTS UMUserGroupMembers (
    userId INTEGER NOT NULL,
    groupId INTEGER NOT NULL REFERENCES UMGroups (id),
    PRIMARY KEY (userId, groupId)
);

-- A role given to a user or a group on an entity path: the Halvorn, then a
-- client group or a client, then agent, instance, backup set and subclient.
-- The path ends at its first 0 and covers every entity below it; a Halvorn
-- id of 0 is the local Halvorn.
CREATE TABLE IF NOT EXISTS UMRoleAssociations (
    id INTEGER PRIMARY KEY,
    userId INTEGER NOT NULL DEFAULT 0,
    groupId INTEGER NOT NULL DEFAULT 0,
    roleId INTEGER NOT NULL REFERENCES UMRoles (id),
    halvornId INTEGER NOT NULL DEFAULT 0,
    clientGroupId INTEGER NOT NULL DEFAULT 0,
    clientId INTEGER NOT NULL DEFAULT 0,
    appTypeId INTEGER NOT NULL DEFAULT 0,
    instanceId INTEGER NOT NULL DEFAULT 0,
    backupsetId INTEGER NOT NULL DEFAULT 0,
    subclientId INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS UMRoleAssociations_user ON UMRoleAssociations (userId);
CREATE INDEX IF NOT EXISTS UMRoleAssociations_group ON UMRoleAssociations (groupId);

-- Console browser sessions; a session is valid while it is not closed.
CREATE TABLE IF NOT EXISTS UMBrowserSessions (
    id INTEGER PRIMARY KEY,
    userId INTEGER NOT NULL DEFAULT 0,
    created INTEGER NOT NULL DEFAULT 0,
    closed INTEGER NOT NULL DEFAULT 0
);
