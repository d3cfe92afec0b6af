-- ?1 company: records on each storage policy and pool of a company marked for
-- deletion whether it still holds data (bit 2 of its entity row's flags):
-- some subclient, deleted or not, writes its data or log to it.
UPDATE App_CompanyEntities
SET flags = CASE WHEN EXISTS (SELECT 1 FROM APP_Application a
                              WHERE a.dataArchGrpID = App_CompanyEntities.entityId
                                 OR a.logArchGrpID = App_CompanyEntities.entityId)
                 THEN flags | 2 ELSE flags & ~2 END
WHERE companyId = ?1 AND entityType = 17
  AND EXISTS (SELECT 1 FROM UMDSProviders p WHERE p.id = ?1 AND p.enabled = 0 AND (p.flags & 2) <> 0);
SELECT CASE WHEN EXISTS (SELECT 1 FROM UMDSProviders p WHERE p.id = ?1 AND p.enabled = 0 AND (p.flags & 2) <> 0)
            THEN 0 ELSE 1 END AS errorCode;
