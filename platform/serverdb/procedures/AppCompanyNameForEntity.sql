-- ?1 the company property that names the entity ("Associated Smart Client
-- Group"), ?2 the entity: the name of the company whose current property
-- holds that id.
SELECT p.domainName AS companyName
FROM App_CompanyProp cp JOIN UMDSProviders p ON p.id = cp.componentNameId
WHERE cp.attrName = ?1 AND cp.modified = 0
  AND (cp.attrValInt = ?2 OR CAST(cp.attrVal AS INTEGER) = ?2)
ORDER BY cp.id
LIMIT 1;
