-- Group members, role associations and browser sessions. The users, groups,
-- roles, directory providers and entity associations (UMUsers, UMGroups,
-- UMRoles, UMGroupAssociation, UMUserandGroupEntityAssociation,
-- UMDSProviders) are generated tables.
--
-- Members of a group with allCapabilities set hold every right. A role grants
-- permission n when permissionsString lists n (numbers separated by commas)
-- or, for n < 64, when bit n of capabilitiesBitMask is set: 1 Administrative
-- Management, 2 Agent Management, 3 Client Group Management, 5 Out-of-Place
-- Full Recovery, 11 Backup, 12 Restore, 175 Edit Subclient Policy. An entity association row holds the capabilities (bit n
-- grants permission n) of a user, group or directory provider, or of the
-- owner (ownerUserId), on a client (entityType 2009) or a client group (2572).
CREATE INDEX IF NOT EXISTS UMUserandGroupEntityAssociation_entity
    ON UMUserandGroupEntityAssociation (entityType, objectId);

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

-- Who created an entity, named by up to five (entity type, entity id) pairs
-- from the top (3 client, 4 agent, 5 instance, 6 backup set, 7 subclient;
-- 28 client group, 173 job-controller table filter, ...), unused pairs 0.
CREATE TABLE IF NOT EXISTS UMEntityCreators (
    type1 INTEGER NOT NULL DEFAULT 0,
    id1 INTEGER NOT NULL DEFAULT 0,
    type2 INTEGER NOT NULL DEFAULT 0,
    id2 INTEGER NOT NULL DEFAULT 0,
    type3 INTEGER NOT NULL DEFAULT 0,
    id3 INTEGER NOT NULL DEFAULT 0,
    type4 INTEGER NOT NULL DEFAULT 0,
    id4 INTEGER NOT NULL DEFAULT 0,
    type5 INTEGER NOT NULL DEFAULT 0,
    id5 INTEGER NOT NULL DEFAULT 0,
    userId INTEGER NOT NULL DEFAULT 0,
    userGroupId INTEGER NOT NULL DEFAULT 0,
    created INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (type1, id1, type2, id2, type3, id3, type4, id4, type5, id5)
);

-- The permissions that owners hold, kept under an entity pair (1, 2: the
-- whole Halvorn). Owner rows of UMUserandGroupEntityAssociation carry them as
-- capability bits (permission n is bit n, for n < 64).
CREATE TABLE IF NOT EXISTS UMOwnerPermissions (
    entityType INTEGER NOT NULL,
    entityId INTEGER NOT NULL,
    permissionId INTEGER NOT NULL,
    PRIMARY KEY (entityType, entityId, permissionId)
);

-- The user that stands for a user group as a task's create-as account.
CREATE TABLE IF NOT EXISTS UMGroupStandInUsers (
    groupId INTEGER PRIMARY KEY REFERENCES UMGroups (id),
    userId INTEGER NOT NULL UNIQUE
);
