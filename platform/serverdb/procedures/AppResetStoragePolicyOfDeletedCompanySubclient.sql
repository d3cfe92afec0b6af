-- ?1 company: the subclients of a company marked for deletion (its own, and
-- those of its clients) that write their data or log to one of its storage
-- policies write there to the storage policy 1 instead.
UPDATE APP_Application
SET dataArchGrpID = CASE WHEN dataArchGrpID IN (SELECT entityId FROM App_CompanyEntities
                                                WHERE companyId = ?1 AND entityType = 17)
                         THEN 1 ELSE dataArchGrpID END,
    logArchGrpID = CASE WHEN logArchGrpID IN (SELECT entityId FROM App_CompanyEntities
                                              WHERE companyId = ?1 AND entityType = 17)
                        THEN 1 ELSE logArchGrpID END
WHERE (id IN (SELECT entityId FROM App_CompanyEntities WHERE companyId = ?1 AND entityType = 7)
       OR clientId IN (SELECT entityId FROM App_CompanyEntities WHERE companyId = ?1 AND entityType = 3))
  AND (dataArchGrpID IN (SELECT entityId FROM App_CompanyEntities WHERE companyId = ?1 AND entityType = 17)
       OR logArchGrpID IN (SELECT entityId FROM App_CompanyEntities WHERE companyId = ?1 AND entityType = 17))
  AND EXISTS (SELECT 1 FROM UMDSProviders p WHERE p.id = ?1 AND p.enabled = 0 AND (p.flags & 2) <> 0);
SELECT CASE WHEN EXISTS (SELECT 1 FROM UMDSProviders p WHERE p.id = ?1 AND p.enabled = 0 AND (p.flags & 2) <> 0)
            THEN 0 ELSE 1 END AS errorCode;
