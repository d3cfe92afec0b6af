-- External groups: the local groups associated with an external group
-- (sec_UMDSExternalGroupOpsReq and sec_UMDSLocalGroupOpsReq write them),
-- and the users that receive a user group's additional settings
-- (KzRegistryManagerSvr).
CREATE TABLE IF NOT EXISTS UMDSLocalGroupExternalGroups (
    externalGroupId INTEGER NOT NULL REFERENCES UMGroups (id),
    localGroupId INTEGER NOT NULL REFERENCES UMGroups (id),
    PRIMARY KEY (externalGroupId, localGroupId)
);
CREATE INDEX IF NOT EXISTS UMDSLocalGroupExternalGroups_by_localGroupId
    ON UMDSLocalGroupExternalGroups (localGroupId);

CREATE TABLE IF NOT EXISTS KzUserGroupRegistryUsers (
    groupId INTEGER NOT NULL,
    userId INTEGER NOT NULL,
    UNIQUE (groupId, userId)
);
