-- ?1 an index-server cloud's pseudo client (0: every index server); ?2
-- selects nothing. The roles its servers carry, one row per role id, the
-- names and flags of the lowest server's row as stored; o_roleStatus 1.
SELECT r.roleId AS o_roleId, r.roleTypeName AS o_roleName, 1 AS o_roleStatus, r.isEnabled AS o_isEnabled,
       r.isCloudSupport AS o_isCloudSupport, '' AS o_isAssocToKestrumClient
FROM IdxServerRole r
WHERE r.clientId = (SELECT min(r2.clientId) FROM IdxServerRole r2 WHERE r2.roleId = r.roleId
                    AND (?1 = 0 OR r2.clientId IN (
                        SELECT n.longVal FROM IdxPseudoClient p
                        JOIN APP_ComponentProp n ON n.componentType = 2 AND n.componentId = p.cloudId
                             AND n.propertyTypeId = 1008 AND n.modified = 0
                        WHERE p.clientId = ?1)))
ORDER BY r.roleId;
