-- ?1 entity type, ?2 entity id (1, 2: the Halvorn), ?3 unused: the
-- permissions that owners hold there, one row each.
SELECT permissionId FROM UMOwnerPermissions WHERE entityType = ?1 AND entityId = ?2 ORDER BY permissionId;
