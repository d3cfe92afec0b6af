-- ?1 company, ?2 kind, ?3 1 in the first client-retirement pass: the ids of
-- the entities of that kind that a company marked for deletion owns, in id
-- order. Storage pools (kind 160) are its storage-policy rows (kind 17) that
-- are marked as pools (flags bit 1); kind 17 lists the others. Clients
-- (kind 3) are those not retired yet, and the first pass leaves out its
-- media-server clients, which are retired once they are deconfigured.
SELECT e.entityId AS r_entityId
FROM App_CompanyEntities e
WHERE e.companyId = ?1
  AND EXISTS (SELECT 1 FROM UMDSProviders p WHERE p.id = ?1 AND p.enabled = 0 AND (p.flags & 2) <> 0)
  AND e.entityType = CASE WHEN ?2 = 160 THEN 17 ELSE ?2 END
  AND (?2 NOT IN (17, 160) OR ((e.flags & 1) <> 0) = (?2 = 160))
  AND (?2 <> 3 OR EXISTS (SELECT 1 FROM APP_Client c WHERE c.id = e.entityId
                          AND NOT EXISTS (SELECT 1 FROM APP_ClientProp d
                                          WHERE d.componentNameId = c.id AND d.attrName = 'Deleted'
                                            AND d.modified = 0 AND CAST(d.attrVal AS INTEGER) <> 0)))
  AND (?2 <> 3 OR ?3 = 0 OR NOT EXISTS (SELECT 1 FROM App_CompanyEntities m
                                        WHERE m.companyId = ?1 AND m.entityType = 11 AND m.entityId = e.entityId))
ORDER BY e.entityId;
