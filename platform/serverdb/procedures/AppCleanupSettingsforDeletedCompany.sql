-- ?1 company: removes the settings of a company marked for deletion, its
-- properties but the smart client group, folder and retire jobs that the
-- rest of the clean-up reads.
DELETE FROM App_CompanyProp
WHERE componentNameId = ?1
  AND attrName NOT IN ('Associated Smart Client Group', 'Associated Folder', 'CompanyRetireClientsJobId',
                       'CompanyRetireBZClientsJobId')
  AND EXISTS (SELECT 1 FROM UMDSProviders p WHERE p.id = ?1 AND p.enabled = 0 AND (p.flags & 2) <> 0);
SELECT CASE WHEN m.marked THEN 0 ELSE 1 END AS errorCode,
       CASE WHEN m.marked THEN '' ELSE 'Company [' || ?1 || '] is not marked for deletion.' END AS errorString
FROM (SELECT EXISTS (SELECT 1 FROM UMDSProviders p WHERE p.id = ?1 AND p.enabled = 0 AND (p.flags & 2) <> 0)
             AS marked) m;
