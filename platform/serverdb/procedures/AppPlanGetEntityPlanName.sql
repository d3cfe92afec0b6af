-- ?1 the kind of assignment ("Assigned client group": entity type 28), ?2
-- the entity: the name of the plan it is assigned to; no row when none.
SELECT p.name AS planName
FROM App_PlanEntityAssoc a JOIN App_Plan p ON p.id = a.planId
WHERE a.entityType = CASE ?1 WHEN 'Assigned client group' THEN 28 ELSE -1 END AND a.entityId = ?2
ORDER BY a.id LIMIT 1;
