-- ?1 company: deletes the credentials (kind 143) and key providers (kind 144)
-- that the entity rows of a company marked for deletion record.
DELETE FROM App_CompanyEntities
WHERE companyId = ?1 AND entityType IN (143, 144)
  AND EXISTS (SELECT 1 FROM UMDSProviders p WHERE p.id = ?1 AND p.enabled = 0 AND (p.flags & 2) <> 0);
SELECT CASE WHEN m.marked THEN '' ELSE 'Company [' || ?1 || '] is not marked for deletion.' END AS errorString,
       CASE WHEN m.marked THEN 0 ELSE 1 END AS errorCode,
       CASE WHEN m.marked THEN m.deleted ELSE 0 END AS rowsDeleted
FROM (SELECT changes() AS deleted,
             EXISTS (SELECT 1 FROM UMDSProviders p WHERE p.id = ?1 AND p.enabled = 0 AND (p.flags & 2) <> 0)
             AS marked) m;
