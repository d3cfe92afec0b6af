-- ?1 company: the libraries (kind 9) of a company marked for deletion that no
-- other company records, with their names (the media library's alias, else
-- the recorded one when it has none) and whether each is a tape library (flags bit 1).
SELECT e.entityId AS libraryId, COALESCE(NULLIF(l.AliasName, ''), e.entityName) AS libraryName,
       (e.flags & 1) <> 0 AS isTapeLibrary
FROM App_CompanyEntities e LEFT JOIN MMLibrary l ON l.LibraryId = e.entityId
WHERE e.companyId = ?1 AND e.entityType = 9
  AND EXISTS (SELECT 1 FROM UMDSProviders p WHERE p.id = ?1 AND p.enabled = 0 AND (p.flags & 2) <> 0)
  AND NOT EXISTS (SELECT 1 FROM App_CompanyEntities o
                  WHERE o.entityType = 9 AND o.entityId = e.entityId AND o.companyId <> ?1)
ORDER BY e.entityId;
