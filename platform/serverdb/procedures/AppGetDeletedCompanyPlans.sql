-- ?1 company: the plans of a company marked for deletion that still exist.
SELECT pl.id AS r_PlanId
FROM App_CompanyEntities e JOIN App_Plan pl ON pl.id = e.entityId
WHERE e.companyId = ?1 AND e.entityType = 158
  AND EXISTS (SELECT 1 FROM UMDSProviders p WHERE p.id = ?1 AND p.enabled = 0 AND (p.flags & 2) <> 0)
ORDER BY pl.id;
