-- ?1 user, ?2 company, ?3 locale, ?4..?7 the error and warning the caller
-- hands in (0 and empty texts). Marks the company (a provider of service
-- type 5) for deletion: disabled, with bit 2 of its flags set. A company
-- marked before is marked again without error.
UPDATE UMDSProviders SET enabled = 0, flags = flags | 2 WHERE id = ?2 AND serviceType = 5;
SELECT CASE WHEN p.id IS NULL THEN 2 ELSE 0 END AS errorCode,
       CASE WHEN p.id IS NULL THEN 'Company [' || ?2 || '] does not exist.' ELSE '' END AS errorString,
       ?6 AS warningCode, ?7 AS warningString
FROM (SELECT 1) LEFT JOIN UMDSProviders p ON p.id = ?2 AND p.serviceType = 5;
