-- ?1 company: the client groups of a company marked for deletion that still exist.
SELECT g.id AS r_clientGroupId
FROM App_CompanyEntities e JOIN APP_ClientGroup g ON g.id = e.entityId
WHERE e.companyId = ?1 AND e.entityType = 28
  AND EXISTS (SELECT 1 FROM UMDSProviders p WHERE p.id = ?1 AND p.enabled = 0 AND (p.flags & 2) <> 0)
ORDER BY g.id;
